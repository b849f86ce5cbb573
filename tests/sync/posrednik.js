// A TCP relay on 127.0.0.1: node posrednik.js PORT TARGET_PORT. The sync
// tests stop it to take the class's server away and start it again.
const net = require('net');
const [port, cel] = process.argv.slice(2).map(Number);
net.createServer((a) => {
  const b = net.connect(cel, '127.0.0.1');
  a.pipe(b);
  b.pipe(a);
  a.on('error', () => b.destroy());
  b.on('error', () => a.destroy());
}).listen(port, '127.0.0.1', () => console.log('ready'));

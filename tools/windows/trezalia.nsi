; Trezalia's installer: for the current user or for all users, a Start-menu
; entry, an optional desktop shortcut, and an uninstaller that removes what
; was installed and leaves the player's results (%APPDATA%\Trezalia) alone.
; makensis -DVERSION=x.y.z -DGAME=<folder with trezalia.exe, media/, CZYTAJ.txt>
;   -DICON=<trezalia.ico> -DUNLIST=<the media files' Delete lines> -DOUTFILE=<setup.exe>
; Command line of the setup: /S silent, /CurrentUser (the default) or /AllUsers.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true

!define UNINST_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Trezalia"
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_DEFAULT_CURRENTUSER
!define MULTIUSER_INSTALLMODE_INSTDIR "Trezalia"
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINST_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallMode"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINST_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh

Name "Trezalia"
OutFile "${OUTFILE}"
BrandingText "Trezalia ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "Trezalia"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "Trezalia ${VERSION} setup"
VIAddVersionKey /LANG=0 "LegalCopyright" "Trezalia authors"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\trezalia.exe"

!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Polish"
!insertmacro MUI_LANGUAGE "English"

LangString NAZWA_GRY ${LANG_POLISH} "Trezalia (gra i jej pliki)"
LangString NAZWA_GRY ${LANG_ENGLISH} "Trezalia (the game and its files)"
LangString NAZWA_SKROTU ${LANG_POLISH} "Skrót na pulpicie"
LangString NAZWA_SKROTU ${LANG_ENGLISH} "Desktop shortcut"

Section "!$(NAZWA_GRY)" SecGra
  SectionIn RO
  SetOutPath "$INSTDIR"
  File "${GAME}/trezalia.exe"
  File "${GAME}/CZYTAJ.txt"
  File /r "${GAME}/media"
  WriteUninstaller "$INSTDIR\odinstaluj.exe"
  ; Shortcuts start the game in its folder.
  CreateShortCut "$SMPROGRAMS\Trezalia.lnk" "$INSTDIR\trezalia.exe" "" "$INSTDIR\trezalia.exe" 0
  WriteRegStr SHCTX "${UNINST_KEY}" "DisplayName" "Trezalia"
  WriteRegStr SHCTX "${UNINST_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINST_KEY}" "DisplayIcon" "$INSTDIR\trezalia.exe"
  WriteRegStr SHCTX "${UNINST_KEY}" "Publisher" "Trezalia"
  WriteRegStr SHCTX "${UNINST_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINST_KEY}" "InstallMode" "$MultiUser.InstallMode"
  WriteRegStr SHCTX "${UNINST_KEY}" "UninstallString" '"$INSTDIR\odinstaluj.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINST_KEY}" "QuietUninstallString" '"$INSTDIR\odinstaluj.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${UNINST_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINST_KEY}" "NoRepair" 1
SectionEnd

Section /o "$(NAZWA_SKROTU)" SecPulpit
  SetOutPath "$INSTDIR"
  CreateShortCut "$DESKTOP\Trezalia.lnk" "$INSTDIR\trezalia.exe" "" "$INSTDIR\trezalia.exe" 0
SectionEnd

; Only what the setup put there: files the player added to the folder stay,
; and so does the folder then.
Section "Uninstall"
  !include "${UNLIST}"
  Delete "$INSTDIR\trezalia.exe"
  Delete "$INSTDIR\CZYTAJ.txt"
  Delete "$SMPROGRAMS\Trezalia.lnk"
  Delete "$DESKTOP\Trezalia.lnk"
  DeleteRegKey SHCTX "${UNINST_KEY}"
  Delete "$INSTDIR\odinstaluj.exe"
  RMDir "$INSTDIR"
SectionEnd

Function .onInit
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

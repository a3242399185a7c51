#!/usr/bin/env python3
"""Writes the shipped language packs langs/<language id>/QuilloStrs.ini and
QuilloFonts.ini from the translations below.

The ids, their order and the built-in texts come from the program's own
tables (src/localisation/string_table_rows.inc, font_id_rows.inc,
base_font_rows.inc), so a pack always holds exactly the program's keys in its
order. Every translation must name every id; the script refuses otherwise.

Run from anywhere: python3 scripts/gen_lang_packs.py
"""

import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
TABLES = ROOT / "src" / "localisation"
LANGS = ROOT / "langs"

CPP_ESCAPES = {"n": "\n", "r": "\r", "t": "\t", '"': '"', "\\": "\\"}


def cpp_literal(body):
    out, i = [], 0
    while i < len(body):
        if body[i] == "\\":
            out.append(CPP_ESCAPES[body[i + 1]])
            i += 2
        else:
            out.append(body[i])
            i += 1
    return "".join(out)


def read_rows(name, pattern):
    text = (TABLES / name).read_text(encoding="utf-8")
    return re.findall(pattern, text, re.MULTILINE)


def string_rows():
    rows = read_rows("string_table_rows.inc", r'^STR_ROW\((\w+), "((?:[^"\\]|\\.)*)"\)$')
    return [(key, cpp_literal(text)) for key, text in rows]


def font_rows():
    return [(key, int(number)) for key, number in read_rows("font_id_rows.inc", r"^FONT_ROW\((\w+), (\d+)\)$")]


def base_font_rows():
    return [(int(n), spec) for n, spec in read_rows("base_font_rows.inc", r'^BASE_FONT_ROW\((\d+), "([^"]*)"\)$')]


def encode(text):
    """The program's escape encoding, then quotes where a profile read would
    trim blanks or strip enclosing quotes."""
    out, i = [], 0
    while i < len(text):
        c = text[i]
        if c == "\r" or c == "\n":
            if c == "\r" and text[i + 1:i + 2] == "\n":
                i += 1
            out.append("\\n")
        else:
            out.append({"\t": "\\t", "\b": "\\b", "\v": "\\v", "\f": "\\f", "\0": "\\0", "\\": "\\\\"}.get(c, c))
        i += 1
    value = "".join(out)
    if value and (value[0] in " \t" or value[-1] in " \t" or
                  (len(value) >= 2 and value[0] in "\"'" and value[-1] == value[0])):
        value = '"' + value + '"'
    return value


def write_ini(path, lines):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(b"\xff\xfe" + ("\r\n".join(lines) + "\r\n").encode("utf-16-le"))


# ---------------------------------------------------------------------------
# English: the built-in texts, with their spelling and wording mended, the
# texts that are built in as Chinese given in English, and texts shortened to
# fit their controls.
ENGLISH = {
    "STR_Copyright": "Copyright \u00a9 2009-2025 Corvane. All rights reserved.",
    "STR_ZKRForm_Label_Status1": "Last cleaned: %s.",
    "STR_ZKRForm_AppTab_Button_ScanHint": "Scan the disks.",
    "STR_ZKRForm_ExtTab_Button_ScanHint": "Scan the disks.",
    "STR_About_Button_MoreVersionInfo": "Version Details",
    "STR_ZKRForm_ExtTab_OptVT_DirTitle": "Folders to Scan:",
    "STR_ZKRForm_ExtTab_OptVT_ExtTitle": "File Extensions:",
    "STR_ZKRForm_ExtTab_OptVT_FileAttr": "File Attributes:",
    "STR_Others_UpgradeText": "Corvane Maintra is a powerful and free suite: it takes care of your PC and lets you optimize your system and solve virtually any computer problem, in software and hardware alike. If you want to experience more, click \"Yes\" to get the free Corvane Maintra right now.",
    "STR_Finished": "Finished",
    "STR_About_Label_TechnicalSupportEmail": "Contact Us",
    "STR_About_Label_FocusOnProduct": "Product News",
    "STR_ZKR_ScanTypes4": "Windows Prefetch Files",
    "STR_ZKR_ScanTypes6": "Windows Update Files",
    "STR_ZKRForm_Label_TopicSubtitle": "A running system leaves more and more temporary files behind. Cleaning them regularly keeps your disks running efficiently, and it does not harm the system.",
    "STR_ZKRForm_Button_AppTab": "Application Files",
    "STR_ZKRForm_Button_ExtTab": "Files by Type",
    "STR_ZKRForm_AppTab_Label_TopicTitle": "Clean Application Temporary Files",
    "STR_ZKRForm_AppTab_Label_ScanListHint": "Application temporary files:",
    "STR_ZKRForm_AppTab_Button_CleanHint": "Clean all checked files.",
    "STR_ZKRForm_ExtTab_Label_TopicTitle": "Clean Files by Type",
    "STR_ZKRForm_ExtTab_Label_OptionsHint": "Options:",
    "STR_ZKRForm_ExtTab_Label_ScanListHint": "Files of the given types:",
    "STR_ZKRForm_ExtTab_Button_CleanHint": "Clean all checked files.",
    "STR_ZKRForm_ExtTab_OptVT_IgnoreDays": "Skip files newer than (days):",
    "STR_ZKRForm_0": "Are you sure you want to clean these temporary files?",
    "STR_ZKRForm_1": "Please select the temporary files to clean.",
    "STR_ZKRForm_2": "Cleaning, please wait...\r\n%d files cleaned. [%s]",
    "STR_ZKRForm_4": "%d files found. [%s]\r\nScanning: %s",
    "STR_ZKRForm_5": "%d files found. [%s]",
    "STR_ZKRProgressForm_0": "Scan finished.\r\n%d files found. [%s]",
    "STR_ZKRProgressForm_1": "Cleaning finished.\r\n%d files cleaned. [%s]",
    "STR_ZKRForm_2_One": "Cleaning, please wait...\r\n%d file cleaned. [%s]",
    "STR_ZKRForm_4_One": "%d file found. [%s]\r\nScanning: %s",
    "STR_ZKRForm_5_One": "%d file found. [%s]",
    "STR_ZKRProgressForm_0_One": "Scan finished.\r\n%d file found. [%s]",
    "STR_ZKRProgressForm_1_One": "Cleaning finished.\r\n%d file cleaned. [%s]",
    "STR_ZKRForm_3_One": "%s [%d file, %s]",
    "STR_ZKRProgressForm_4_One": "%d file was left: %s.",
    "STR_Size_Byte": "%d byte",
    "STR_ZKRExtSettingForm_Caption": "Settings",
    "STR_ZKRExtSettingForm_Dir_Label_DirListHint": "Scan the following locations:",
    "STR_ZKRExtSettingForm_Dir_DirList_Column1": "Subfolders",
    "STR_ZKRExtSettingForm_Dir_Check_IncludeSub": "Include subfolders",
    "STR_ZKRExtSettingForm_Dir_Button_BrowseHint": "Choose a folder",
    "STR_ZKRExtSettingForm_Ext_Label_ExtListHint": "Scan for the following file types:",
    "STR_ZKRExtSettingForm_Ext_Label_SeleteAll": "Select All",
    "STR_ZKRExtSettingForm_FileAttr_Label_AttrListHint": "Scan files with the following attributes:",
    "STR_ZKRExtSettingForm_FileAttr_Label_SeleteAll": "Select All",
    "STR_ZKRExtSettingForm_ExistExtension": "The extension is already listed.",
    "STR_About_Label_Warning": "Quillo finds temporary files, caches, logs and what other programs leave behind, and deletes only the files you leave ticked. A file that is open, read-only or changed since the scan is never deleted.\r\n\r\nDeleted files do not go to the trash and cannot be restored: look through the list before you clean. This program comes without any warranty.",
}

GERMAN = {
    "STR_Others_Advs_Hint": "Corvane herunterladen/aktualisieren",
    "STR_Others_UpgradeText": "Corvane Maintra ist eine leistungsstarke, kostenlose Programmsammlung: Sie pflegt Ihren PC, optimiert Ihr System und löst nahezu jedes Computerproblem, ob in Software oder Hardware. Wenn Sie mehr erleben möchten, klicken Sie auf \"Ja\", um Corvane Maintra jetzt kostenlos zu erhalten.",
    "STR_ApplicationTitle": "Quillo",
    "STR_Copyright": "Copyright \u00a9 2009-2025 Corvane. Alle Rechte vorbehalten.",
    "STR_Yes": "Ja",
    "STR_No": "Nein",
    "STR_True": "Wahr",
    "STR_False": "Falsch",
    "STR_OK": "OK",
    "STR_Cancel": "Abbrechen",
    "STR_Close": "Schließen",
    "STR_Save": "Speichern",
    "STR_Open": "Öffnen",
    "STR_Apply": "Übernehmen",
    "STR_Abort": "Abbrechen",
    "STR_Stop": "Stopp",
    "STR_Start": "Start",
    "STR_Finished": "Fertig",
    "STR_Error": "Fehler",
    "STR_Warning": "Warnung",
    "STR_Information": "Information",
    "STR_Question": "Frage",
    "STR_Main_HelpMenu_HelpFile": "Hilfe",
    "STR_Main_HelpMenu_HelpGuide": "Schnelleinstieg",
    "STR_Main_HelpMenu_Setting": "Einstellungen...",
    "STR_Main_HelpMenu_Login": "Anmelden",
    "STR_Main_HelpMenu_Logout": "Abmelden",
    "STR_Main_HelpMenu_TechnicalSupport": "Technischer Support",
    "STR_Main_HelpMenu_HomePage": "Homepage besuchen",
    "STR_Main_HelpMenu_Forum": "Forum besuchen",
    "STR_Main_HelpMenu_Upgrade": "Online aktualisieren",
    "STR_Main_HelpMenu_About": "Über...",
    "STR_About_FormTitle": "Über %s",
    "STR_About_Button_Close": "Schließen",
    "STR_About_Button_Team": "Entwicklerteam",
    "STR_About_Button_MoreVersionInfo": "Versionsdetails",
    "STR_About_Label_Version": "Version: %s",
    "STR_About_Label_ProductOverview": "Produktübersicht:",
    "STR_About_Label_RunningEnv": "Systemumgebung: %s",
    "STR_About_Label_FocusOnProduct": "Produktneuigkeiten",
    "STR_About_Label_HomePage": "Unsere Homepage",
    "STR_About_Label_TechnicalSupportEmail": "Kontakt",
    "STR_About_Label_Warning": "Quillo findet temporäre Dateien, Zwischenspeicher, Protokolle und Reste anderer Programme und löscht nur die markierten Dateien. Eine geöffnete, schreibgeschützte oder seit der Suche veränderte Datei wird nie gelöscht.\r\n\r\nGelöschte Dateien kommen nicht in den Papierkorb und lassen sich nicht wiederherstellen: Prüfen Sie die Liste vor dem Bereinigen. Dieses Programm wird ohne jede Gewährleistung bereitgestellt.",
    "STR_ZKR_ScanTypes0": "Temporäre Dateien",
    "STR_ZKR_ScanTypes1": "Temporäre Internetdateien",
    "STR_ZKR_ScanTypes2": "Papierkorb",
    "STR_ZKR_ScanTypes3": "Zuletzt verwendete Dokumente",
    "STR_ZKR_ScanTypes4": "Windows-Prefetch-Dateien",
    "STR_ZKR_ScanTypes5": "Heruntergeladene Programmdateien",
    "STR_ZKR_ScanTypes6": "Windows-Update-Dateien",
    "STR_ZKR_ScanTypes7": "Office-Setup-Dateien",
    "STR_ZKR_ScanTypes8": "Temporäre Media-Player-Dateien",
    "STR_ZKR_ScanTypes9": "Flash-Cookies",
    "STR_ZKR_ScanTypes10": "Weitere temporäre Dateien (Dateitypen unter \"Einstellungen...\" festlegen)",
    "STR_ZKRForm_Caption": "Quillo",
    "STR_ZKRForm_Title": "Quillo",
    "STR_ZKRForm_Label_Status0": "Noch keine Bereinigung.",
    "STR_ZKRForm_Label_Status1": "Letzte Bereinigung: %s.",
    "STR_ZKRForm_Button_CloseHint": "Schließen",
    "STR_ZKRForm_Button_MinHint": "Minimieren",
    "STR_ZKRForm_Button_HelpHint": "Hilfe",
    "STR_ZKRForm_Label_TopicSubtitle": "Ein laufendes System hinterlässt immer mehr temporäre Dateien. Regelmäßiges Bereinigen hält die Laufwerke effizient und schadet dem System nicht.",
    "STR_ZKRForm_Button_AppTab": "Temp. Programmdateien",
    "STR_ZKRForm_Button_ExtTab": "Dateien nach Typ",
    "STR_ZKRForm_AppTab_Label_TopicTitle": "Temporäre Programmdateien bereinigen",
    "STR_ZKRForm_AppTab_Label_ScanListHint": "Temporäre Programmdateien:",
    "STR_ZKRForm_AppTab_Label_SelectAll": "Alle auswählen",
    "STR_ZKRForm_AppTab_Label_SelectNone": "Keine auswählen",
    "STR_ZKRForm_AppTab_Label_Default": "Empfohlen",
    "STR_ZKRForm_AppTab_Button_Scan": "Suchen",
    "STR_ZKRForm_AppTab_Button_ScanHint": "Laufwerke durchsuchen.",
    "STR_ZKRForm_AppTab_Button_Clean": "Bereinigen",
    "STR_ZKRForm_AppTab_Button_CleanHint": "Alle markierten Dateien bereinigen.",
    "STR_ZKRForm_ExtTab_Label_TopicTitle": "Dateien nach Typ bereinigen",
    "STR_ZKRForm_ExtTab_Label_OptionsHint": "Optionen:",
    "STR_ZKRForm_ExtTab_Label_ScanListHint": "Dateien der gewählten Typen:",
    "STR_ZKRForm_ExtTab_Label_SelectAll": "Alle auswählen",
    "STR_ZKRForm_ExtTab_SelectNone": "Keine auswählen",
    "STR_ZKRForm_ExtTab_Button_Scan": "Suchen",
    "STR_ZKRForm_ExtTab_Button_ScanHint": "Laufwerke durchsuchen.",
    "STR_ZKRForm_ExtTab_Button_Clean": "Bereinigen",
    "STR_ZKRForm_ExtTab_Button_CleanHint": "Alle markierten Dateien bereinigen.",
    "STR_ZKRForm_ExtTab_OptVT_DirTitle": "Suchpfade:",
    "STR_ZKRForm_ExtTab_OptVT_ExtTitle": "Dateiendungen:",
    "STR_ZKRForm_ExtTab_OptVT_FileAttr": "Dateiattribute:",
    "STR_ZKRForm_ExtTab_OptVT_IgnoreDays": "Jüngere Dateien auslassen (Tage):",
    "STR_ZKRForm_0": "Möchten Sie diese temporären Dateien wirklich bereinigen?",
    "STR_ZKRForm_1": "Bitte wählen Sie die zu bereinigenden temporären Dateien aus.",
    "STR_ZKRForm_2": "Bereinigung läuft, bitte warten...\r\n%d Dateien bereinigt. [%s]",
    "STR_ZKRForm_3": "%s [%d Dateien, %s]",
    "STR_ZKRForm_4": "%d Dateien gefunden. [%s]\r\nWird durchsucht: %s",
    "STR_ZKRForm_5": "%d Dateien gefunden. [%s]",
    "STR_ZKRProgressForm_0": "Suche beendet.\r\n%d Dateien gefunden. [%s]",
    "STR_ZKRProgressForm_1": "Bereinigung beendet.\r\n%d Dateien bereinigt. [%s]",
    "STR_ZKRProgressForm_2": "Dateien werden gesucht, bitte warten...",
    "STR_ZKRProgressForm_3": "Dateien werden bereinigt, bitte warten...",
    "STR_ZKRProgressForm_4": "%d Dateien nicht gelöscht: %s.",
    "STR_ZKRForm_2_One": "Bereinigung läuft, bitte warten...\r\n%d Datei bereinigt. [%s]",
    "STR_ZKRForm_3_One": "%s [%d Datei, %s]",
    "STR_ZKRForm_4_One": "%d Datei gefunden. [%s]\r\nWird durchsucht: %s",
    "STR_ZKRForm_5_One": "%d Datei gefunden. [%s]",
    "STR_ZKRProgressForm_0_One": "Suche beendet.\r\n%d Datei gefunden. [%s]",
    "STR_ZKRProgressForm_1_One": "Bereinigung beendet.\r\n%d Datei bereinigt. [%s]",
    "STR_ZKRProgressForm_4_One": "%d Datei nicht gelöscht: %s.",
    "STR_Size_Bytes": "%d Bytes",
    "STR_Size_Byte": "%d Byte",
    "STR_LeftReason_Vanished": "verschwunden",
    "STR_LeftReason_InUse": "in Gebrauch",
    "STR_LeftReason_ReadOnly": "schreibgeschützt",
    "STR_LeftReason_SpecialFile": "Sonderdatei",
    "STR_LeftReason_IsFolder": "ein Ordner",
    "STR_LeftReason_PermissionDenied": "keine Berechtigung",
    "STR_LeftReason_Redirected": "Pfad umgeleitet",
    "STR_LeftReason_Replaced": "ersetzt",
    "STR_LeftReason_Failed": "Fehler",
    "STR_LeftReason_InTrash": "im Papierkorb",
    "STR_Others_InstanceNotAnswering": "Quillo läuft bereits, antwortet aber nicht. Warten Sie, bis es wieder reagiert, oder beenden Sie es, und starten Sie Quillo dann erneut.",
    "STR_Help_NoHelp": "Für diese Sprache ist keine Hilfe vorhanden.",
    "STR_ZKRExtSettingForm_Caption": "Einstellungen",
    "STR_ZKRExtSettingForm_Button_CloseHint": "Schließen",
    "STR_ZKRExtSettingForm_Button_Apply": "Übernehmen",
    "STR_ZKRExtSettingForm_Button_Cancel": "Abbrechen",
    "STR_ZKRExtSettingForm_Dir_Label_DirListHint": "Folgende Orte durchsuchen:",
    "STR_ZKRExtSettingForm_Dir_DirList_Column0": "Pfad",
    "STR_ZKRExtSettingForm_Dir_DirList_Column1": "Unterordner",
    "STR_ZKRExtSettingForm_Dir_Check_IncludeSub": "Unterordner einbeziehen",
    "STR_ZKRExtSettingForm_Dir_Button_Browse": "...",
    "STR_ZKRExtSettingForm_Dir_Button_BrowseHint": "Ordner auswählen",
    "STR_ZKRExtSettingForm_Dir_Button_Replace": "Ersetzen",
    "STR_ZKRExtSettingForm_Dir_Button_Delete": "Entfernen",
    "STR_ZKRExtSettingForm_Dir_Button_Add": "Hinzufügen",
    "STR_ZKRExtSettingForm_Ext_Label_ExtListHint": "Nach folgenden Dateitypen suchen:",
    "STR_ZKRExtSettingForm_Ext_Label_SeleteAll": "Alle auswählen",
    "STR_ZKRExtSettingForm_Ext_Label_SelectNone": "Keine auswählen",
    "STR_ZKRExtSettingForm_Ext_ExtList_Column0": "Dateiendung",
    "STR_ZKRExtSettingForm_Ext_Button_Replace": "Ersetzen",
    "STR_ZKRExtSettingForm_Ext_Button_Delete": "Entfernen",
    "STR_ZKRExtSettingForm_Ext_Button_Add": "Hinzufügen",
    "STR_ZKRExtSettingForm_FileAttr_Label_AttrListHint": "Dateien mit folgenden Attributen suchen:",
    "STR_ZKRExtSettingForm_FileAttr_Label_SeleteAll": "Alle auswählen",
    "STR_ZKRExtSettingForm_FileAttr_Label_SelectNone": "Keine auswählen",
    "STR_ZKRExtSettingForm_FileAttr_FileAttrList_Column0": "Dateiattribute",
    "STR_ZKRExtSettingForm_FileAttributeNormal": "Normal",
    "STR_ZKRExtSettingForm_FileAttributeHidden": "Versteckt",
    "STR_ZKRExtSettingForm_FileAttributeReadOnly": "Schreibgeschützt",
    "STR_ZKRExtSettingForm_FileAttributeSystem": "System",
    "STR_ZKRExtSettingForm_FileAttributeArchive": "Archiv",
    "STR_ZKRExtSettingForm_FileAttributeEncrypted": "Verschlüsselt",
    "STR_ZKRExtSettingForm_InvalidExtension": "Ungültige Dateiendung.",
    "STR_ZKRExtSettingForm_ExistExtension": "Die Dateiendung ist bereits eingetragen.",
    "STR_ZKRExtSettingForm_InvalidPath": "Ungültiger Pfad.",
    "STR_ZKRExtSettingForm_ExistPath": "Der Pfad ist bereits eingetragen.",
    "STR_ZKRExtSettingForm_InvalidFile": "Ungültige Datei.",
    "STR_ZKRExtSettingForm_ExistFile": "Die Datei ist bereits eingetragen.",
}

CHINESE = {
    "STR_Others_Advs_Hint": "下载/升级到 Corvane",
    "STR_Others_UpgradeText": "Corvane Maintra 是一套功能强大的免费软件，全面呵护您的电脑，帮助您优化系统，解决几乎所有软件和硬件方面的电脑问题。如果您想体验更多功能，请点击“是”，立即免费获取 Corvane Maintra。",
    "STR_ApplicationTitle": "Quillo",
    "STR_Copyright": "版权所有 \u00a9 2009-2025 Corvane。保留所有权利。",
    "STR_Yes": "是",
    "STR_No": "否",
    "STR_True": "真",
    "STR_False": "假",
    "STR_OK": "确定",
    "STR_Cancel": "取消",
    "STR_Close": "关闭",
    "STR_Save": "保存",
    "STR_Open": "打开",
    "STR_Apply": "应用",
    "STR_Abort": "中止",
    "STR_Stop": "停止",
    "STR_Start": "开始",
    "STR_Finished": "完成",
    "STR_Error": "错误",
    "STR_Warning": "警告",
    "STR_Information": "信息",
    "STR_Question": "询问",
    "STR_Main_HelpMenu_HelpFile": "帮助文件",
    "STR_Main_HelpMenu_HelpGuide": "快速指南",
    "STR_Main_HelpMenu_Setting": "设置...",
    "STR_Main_HelpMenu_Login": "登录",
    "STR_Main_HelpMenu_Logout": "注销",
    "STR_Main_HelpMenu_TechnicalSupport": "技术支持",
    "STR_Main_HelpMenu_HomePage": "访问主页",
    "STR_Main_HelpMenu_Forum": "访问论坛",
    "STR_Main_HelpMenu_Upgrade": "在线更新",
    "STR_Main_HelpMenu_About": "关于...",
    "STR_About_FormTitle": "关于 %s",
    "STR_About_Button_Close": "关闭",
    "STR_About_Button_Team": "开发团队",
    "STR_About_Button_MoreVersionInfo": "更多版本信息",
    "STR_About_Label_Version": "版本: %s",
    "STR_About_Label_ProductOverview": "产品概述:",
    "STR_About_Label_RunningEnv": "运行环境: %s",
    "STR_About_Label_FocusOnProduct": "关注产品动态",
    "STR_About_Label_HomePage": "访问我们的主页",
    "STR_About_Label_TechnicalSupportEmail": "联系我们",
    "STR_About_Label_Warning": "Quillo 查找临时文件、缓存、日志以及其他程序留下的文件，只删除您勾选的文件。正在使用、只读或扫描后被更改的文件绝不会被删除。\r\n\r\n删除的文件不会进入回收站，也无法恢复：清理前请检查列表。本程序不提供任何担保。",
    "STR_ZKR_ScanTypes0": "临时文件",
    "STR_ZKR_ScanTypes1": "Internet 临时文件",
    "STR_ZKR_ScanTypes2": "回收站文件",
    "STR_ZKR_ScanTypes3": "最近使用的文档",
    "STR_ZKR_ScanTypes4": "Windows 预读文件",
    "STR_ZKR_ScanTypes5": "已下载的程序文件",
    "STR_ZKR_ScanTypes6": "Windows 更新文件",
    "STR_ZKR_ScanTypes7": "Office 安装文件",
    "STR_ZKR_ScanTypes8": "媒体播放器临时文件",
    "STR_ZKR_ScanTypes9": "Flash Cookie 文件",
    "STR_ZKR_ScanTypes10": "其他临时文件（请在“设置...”中指定文件类型）",
    "STR_ZKRForm_Caption": "Quillo",
    "STR_ZKRForm_Title": "Quillo",
    "STR_ZKRForm_Label_Status0": "尚未清理。",
    "STR_ZKRForm_Label_Status1": "最近清理时间: %s。",
    "STR_ZKRForm_Button_CloseHint": "关闭",
    "STR_ZKRForm_Button_MinHint": "最小化",
    "STR_ZKRForm_Button_HelpHint": "帮助",
    "STR_ZKRForm_Label_TopicSubtitle": "系统运行中会产生越来越多的临时文件，适时清理这些临时文件可以让磁盘运行得更高效，而且不会损坏系统。",
    "STR_ZKRForm_Button_AppTab": "应用程序临时文件",
    "STR_ZKRForm_Button_ExtTab": "指定类型文件",
    "STR_ZKRForm_AppTab_Label_TopicTitle": "清理应用程序临时文件",
    "STR_ZKRForm_AppTab_Label_ScanListHint": "应用程序临时文件列表:",
    "STR_ZKRForm_AppTab_Label_SelectAll": "全选",
    "STR_ZKRForm_AppTab_Label_SelectNone": "全不选",
    "STR_ZKRForm_AppTab_Label_Default": "推荐",
    "STR_ZKRForm_AppTab_Button_Scan": "扫描",
    "STR_ZKRForm_AppTab_Button_ScanHint": "开始扫描磁盘。",
    "STR_ZKRForm_AppTab_Button_Clean": "清理",
    "STR_ZKRForm_AppTab_Button_CleanHint": "清理所有选中的文件。",
    "STR_ZKRForm_ExtTab_Label_TopicTitle": "清理指定类型文件",
    "STR_ZKRForm_ExtTab_Label_OptionsHint": "参数设置:",
    "STR_ZKRForm_ExtTab_Label_ScanListHint": "指定类型文件列表:",
    "STR_ZKRForm_ExtTab_Label_SelectAll": "全选",
    "STR_ZKRForm_ExtTab_SelectNone": "全不选",
    "STR_ZKRForm_ExtTab_Button_Scan": "扫描",
    "STR_ZKRForm_ExtTab_Button_ScanHint": "开始扫描磁盘。",
    "STR_ZKRForm_ExtTab_Button_Clean": "清理",
    "STR_ZKRForm_ExtTab_Button_CleanHint": "清理所有选中的文件。",
    "STR_ZKRForm_ExtTab_OptVT_DirTitle": "扫描路径:",
    "STR_ZKRForm_ExtTab_OptVT_ExtTitle": "文件扩展名:",
    "STR_ZKRForm_ExtTab_OptVT_FileAttr": "文件属性:",
    "STR_ZKRForm_ExtTab_OptVT_IgnoreDays": "忽略最近几天内的文件:",
    "STR_ZKRForm_0": "确定要清理这些临时文件吗？",
    "STR_ZKRForm_1": "请选择要清理的临时文件。",
    "STR_ZKRForm_2": "正在清理，请稍候...\r\n已清理 %d 个文件。[%s]",
    "STR_ZKRForm_3": "%s [%d 个文件, %s]",
    "STR_ZKRForm_4": "已扫描出 %d 个文件。[%s]\r\n正在扫描: %s",
    "STR_ZKRForm_5": "已扫描出 %d 个文件。[%s]",
    "STR_ZKRProgressForm_0": "扫描完成。\r\n共扫描出 %d 个文件。[%s]",
    "STR_ZKRProgressForm_1": "清理完成。\r\n共清理 %d 个文件。[%s]",
    "STR_ZKRProgressForm_2": "正在扫描文件，请稍候...",
    "STR_ZKRProgressForm_3": "正在清理文件，请稍候...",
    "STR_ZKRProgressForm_4": "%d 个文件未清理：%s。",
    "STR_ZKRForm_2_One": "正在清理，请稍候...\r\n已清理 %d 个文件。[%s]",
    "STR_ZKRForm_3_One": "%s [%d 个文件, %s]",
    "STR_ZKRForm_4_One": "已扫描出 %d 个文件。[%s]\r\n正在扫描: %s",
    "STR_ZKRForm_5_One": "已扫描出 %d 个文件。[%s]",
    "STR_ZKRProgressForm_0_One": "扫描完成。\r\n共扫描出 %d 个文件。[%s]",
    "STR_ZKRProgressForm_1_One": "清理完成。\r\n共清理 %d 个文件。[%s]",
    "STR_ZKRProgressForm_4_One": "%d 个文件未清理：%s。",
    "STR_Size_Bytes": "%d 字节",
    "STR_Size_Byte": "%d 字节",
    "STR_LeftReason_Vanished": "已消失",
    "STR_LeftReason_InUse": "正在使用",
    "STR_LeftReason_ReadOnly": "只读",
    "STR_LeftReason_SpecialFile": "特殊文件",
    "STR_LeftReason_IsFolder": "是文件夹",
    "STR_LeftReason_PermissionDenied": "权限不足",
    "STR_LeftReason_Redirected": "路径被重定向",
    "STR_LeftReason_Replaced": "已被替换",
    "STR_LeftReason_Failed": "失败",
    "STR_LeftReason_InTrash": "在回收站中",
    "STR_Others_InstanceNotAnswering": "Quillo 已在运行，但没有响应。请等待它恢复响应，或将其结束，然后重新启动 Quillo。",
    "STR_Help_NoHelp": "此语言没有可用的帮助。",
    "STR_ZKRExtSettingForm_Caption": "设置",
    "STR_ZKRExtSettingForm_Button_CloseHint": "关闭",
    "STR_ZKRExtSettingForm_Button_Apply": "应用",
    "STR_ZKRExtSettingForm_Button_Cancel": "取消",
    "STR_ZKRExtSettingForm_Dir_Label_DirListHint": "扫描以下指定位置:",
    "STR_ZKRExtSettingForm_Dir_DirList_Column0": "路径",
    "STR_ZKRExtSettingForm_Dir_DirList_Column1": "包含子目录",
    "STR_ZKRExtSettingForm_Dir_Check_IncludeSub": "包含子目录",
    "STR_ZKRExtSettingForm_Dir_Button_Browse": "...",
    "STR_ZKRExtSettingForm_Dir_Button_BrowseHint": "选择文件夹",
    "STR_ZKRExtSettingForm_Dir_Button_Replace": "替换",
    "STR_ZKRExtSettingForm_Dir_Button_Delete": "删除",
    "STR_ZKRExtSettingForm_Dir_Button_Add": "添加",
    "STR_ZKRExtSettingForm_Ext_Label_ExtListHint": "扫描以下指定文件类型:",
    "STR_ZKRExtSettingForm_Ext_Label_SeleteAll": "全选",
    "STR_ZKRExtSettingForm_Ext_Label_SelectNone": "全不选",
    "STR_ZKRExtSettingForm_Ext_ExtList_Column0": "文件扩展名",
    "STR_ZKRExtSettingForm_Ext_Button_Replace": "替换",
    "STR_ZKRExtSettingForm_Ext_Button_Delete": "删除",
    "STR_ZKRExtSettingForm_Ext_Button_Add": "添加",
    "STR_ZKRExtSettingForm_FileAttr_Label_AttrListHint": "扫描具有以下属性的文件:",
    "STR_ZKRExtSettingForm_FileAttr_Label_SeleteAll": "全选",
    "STR_ZKRExtSettingForm_FileAttr_Label_SelectNone": "全不选",
    "STR_ZKRExtSettingForm_FileAttr_FileAttrList_Column0": "文件属性",
    "STR_ZKRExtSettingForm_FileAttributeNormal": "普通",
    "STR_ZKRExtSettingForm_FileAttributeHidden": "隐藏",
    "STR_ZKRExtSettingForm_FileAttributeReadOnly": "只读",
    "STR_ZKRExtSettingForm_FileAttributeSystem": "系统",
    "STR_ZKRExtSettingForm_FileAttributeArchive": "存档",
    "STR_ZKRExtSettingForm_FileAttributeEncrypted": "加密",
    "STR_ZKRExtSettingForm_InvalidExtension": "无效的扩展名。",
    "STR_ZKRExtSettingForm_ExistExtension": "该扩展名已存在。",
    "STR_ZKRExtSettingForm_InvalidPath": "无效的路径。",
    "STR_ZKRExtSettingForm_ExistPath": "该路径已存在。",
    "STR_ZKRExtSettingForm_InvalidFile": "无效的文件。",
    "STR_ZKRExtSettingForm_ExistFile": "该文件已存在。",
}

# (folder = language id, display name, texts, every id given?, font face,
#  character set, points added to 8-point specs)
PACKS = [
    (1033, "English", ENGLISH, False, "Tahoma", 0, 0),
    (2052, "简体中文", CHINESE, True, "WenQuanYi Micro Hei", 134, 1),
    (1031, "Deutsch", GERMAN, True, "Tahoma", 0, 0),
]


def pack_texts(rows, texts, complete):
    ids = [key for key, _ in rows]
    unknown = sorted(set(texts) - set(ids))
    missing = [key for key in ids if key not in texts]
    if unknown or (complete and missing):
        sys.exit("unknown ids: %s; missing ids: %s" % (unknown, missing))
    return [(key, texts.get(key, default)) for key, default in rows]


def font_lines(base_fonts, font_ids, face, charset, step):
    """Every base spec in the pack's face; the Tahoma packs repeat the base
    set so that switching back from another pack's fonts restores it."""
    lines = ["[_Fonts_]"]
    for number, spec in base_fonts:
        fields = spec.split(",")
        fields[0] = face
        # Chinese glyphs need a point more than Latin ones at the smallest
        # size; larger sizes stay, the windows are laid out for them.
        if int(fields[1]) < 9:
            fields[1] = str(int(fields[1]) + step)
        while len(fields) < 6:
            fields.append("0")
        fields[4] = str(charset)
        lines.append("%d=%s" % (number, ",".join(fields)))
    lines += ["", "[FontPropertyIDs]"]
    lines += ["%s=%d" % (key, number) for key, number in font_ids]
    return lines


def main():
    # The program's tables are the same for every pack.
    strings, font_ids, base_fonts = string_rows(), font_rows(), base_font_rows()
    for language_id, name, texts, complete, face, charset, step in PACKS:
        folder = LANGS / str(language_id)
        lines = ["[_Description_]", "LanguageName=" + name, "LanguageID=%d" % language_id, "", "[StringRes]"]
        lines += ["%s=%s" % (key, encode(text)) for key, text in pack_texts(strings, texts, complete)]
        write_ini(folder / "QuilloStrs.ini", lines)
        write_ini(folder / "QuilloFonts.ini", font_lines(base_fonts, font_ids, face, charset, step))
        print("wrote", folder)


if __name__ == "__main__":
    main()

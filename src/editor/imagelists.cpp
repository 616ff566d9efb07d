#include "editor/imagelists.h"

const TImageList& mainImages() {
    static const TImageList list{
        "document-new",           // 0 new blank page
        "document-open",          // 1
        "document-close",         // 2
        "document-save",          // 3
        "internet-web-browser",   // 4 browser 1 chosen
        "document-print",         // 5
        "edit-undo",              // 6
        "edit-cut",               // 7
        "edit-copy",              // 8
        "edit-paste",             // 9
        "application-exit",       // 10
        "edit-find",              // 11
        "edit-find-replace",      // 12
        "tools-wizard",           // 13
        "view-list-tree",         // 14 project window
        "color-management",       // 15 RGB calculator
        "text-html",              // 16 new HTML document
        "window-close",           // 17 close the last tab
        "document-properties",    // 18 meta tags
        "applications-internet",  // 19 browser 2 chosen
        "document-save-as",       // 20
        "edit-clear",             // 21 clear a tab
    };
    return list;
}

const TImageList& largeImages() {
    static const TImageList list{
        "document-new",           // 0 new blank page
        "document-open",          // 1
        "document-close",         // 2
        "document-save",          // 3
        "document-print",         // 4
        "edit-undo",              // 5
        "edit-cut",               // 6
        "edit-copy",              // 7
        "edit-paste",             // 8
        "internet-web-browser",   // 9 browser 1 chosen
        "application-exit",       // 10
        "edit-find",              // 11
        "edit-find-replace",      // 12
        "tools-wizard",           // 13
        "view-list-tree",         // 14 project window
        "applications-internet",  // 15 browser 2 chosen
        "color-management",       // 16 RGB calculator
        "document-properties",    // 17 meta tags
        "text-html",              // 18 new HTML document
    };
    return list;
}

const TImageList& formatImages() {
    static const TImageList list{
        "format-text-bold",           // 0
        "format-text-italic",         // 1
        "format-text-underline",      // 2
        "format-text-strikethrough",  // 3
        "format-justify-left",        // 4
        "format-justify-center",      // 5
        "format-justify-right",       // 6
        "format-font-size-more",      // 7
        "format-font-size-less",      // 8
        "format-text-superscript",    // 9
        "format-text-subscript",      // 10
        "insert-horizontal-rule",     // 11
        "distribute-horizontal-x",    // 12 spacer
    };
    return list;
}

const TImageList& fileManagerImages() {
    static const TImageList list{"go-up", "folder-new", "view-choose", "view-refresh"};
    return list;
}

const TImageList& previewImages() {
    static const TImageList list{"go-previous", "go-next", "view-refresh", "go-home", "help-contents"};
    return list;
}

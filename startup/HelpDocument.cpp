/*
 * Builds the help page from embedded UTF-8 resources: the help gets the program's version put in,
 * then the licence section, when its resource exists, goes before the last closing body tag.
 */
#include "startup/HelpDocument.h"

#include "common/ProgramState.h"
#include "common/Resources.h"

#include <optional>
#include <string_view>

namespace {

// A missing resource gives an empty string, and so does an empty one; callers treat both as
// absent.
QString ResourceText(std::string_view type) {
    const std::optional<std::string_view> bytes = LoadResource(type, 1);
    if (!bytes) return {};
    return QString::fromUtf8(bytes->data(), static_cast<qsizetype>(bytes->size()));
}

QString LicenceSection() {
    const QString licence = ResourceText("LICENCE");
    // Without the licence text no section is added, so no empty heading or back link appears.
    if (licence.isEmpty()) return {};
    return QStringLiteral("<h2><a name=\"%1\">Texte de la licence MPL 2.0</a></h2>"
                          "<p>Texte officiel, en anglais, de la licence de la liste de mots.</p>"
                          "<pre>%2</pre>"
                          "<p><a href=\"#%3\">Retour à « À propos du jeu »</a></p>")
        .arg(kHelpLicence, licence.toHtmlEscaped(), kHelpAbout);
}

} // namespace

QString HelpDocument() {
    QString help = ResourceText("AIDE");
    if (help.isEmpty())
        return QStringLiteral("<h1>Tavelune - Aide</h1><p>L'aide n'a pas été trouvée dans le "
                              "programme : il est incomplet. Installez-le de nouveau.</p>");
    help.replace(QStringLiteral("%VERSION%"),
                 QString::fromStdString(State().NumVersion).toHtmlEscaped());
    // With no "</body>" at all, the section is appended at the very end.
    const qsizetype end = help.lastIndexOf(QStringLiteral("</body>"));
    help.insert(end < 0 ? help.size() : end, LicenceSection());
    return help;
}

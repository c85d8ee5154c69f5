#pragma once

// The CT-e writer's expected files as whole documents: the identification, complement and
// parties (<model>_<version>.xml) with the groups after the parties (<model>_<version>_
// conteudo.xml, inside a <conteudo> element) put where the layout has them.

#include <QFile>
#include <QRegularExpression>
#include <QString>

#include "bo_caminhos.h"

namespace transport::teste {

inline QString SemEspacosEntreTags(QString xml) {
    xml.replace(QRegularExpression(QStringLiteral(">\\s+<")), QStringLiteral("><"));
    return xml.trimmed();
}

inline QString ArquivoCTeEsperado(const char* arquivo) {
    QFile f(bo_caminhos::CTE_XML_ESPERADOS() + QLatin1Char('/') + QLatin1String(arquivo));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("sem o arquivo ") + f.fileName();
    return SemEspacosEntreTags(QString::fromUtf8(f.readAll()));
}

// The groups after the parties end at the CT-e OS's advance payment, which its layout holds
// last, or at the end of infCte.
inline QString DocumentoCTeEsperado(const char* arquivo, const char* conteudo) {
    QString doc = ArquivoCTeEsperado(arquivo);
    QString grupos = ArquivoCTeEsperado(conteudo);
    grupos.remove(QStringLiteral("<conteudo>"));
    grupos.remove(QStringLiteral("</conteudo>"));
    const int pagamento = doc.indexOf(QStringLiteral("<tpPagAnt>"), doc.indexOf("</ide>"));
    doc.insert(pagamento >= 0 ? pagamento : doc.indexOf(QStringLiteral("</infCte>")), grupos);
    return doc;
}

}  // namespace transport::teste

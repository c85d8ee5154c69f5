#pragma once

// Documents written by hand from the CT-e layout for the reader's tests, and one read that
// answers with the text of what it raised.

#include <gtest/gtest.h>

#include <QString>
#include <exception>

#include "dfe/base/core/dfe_exception.h"
#include "transport/cte/library/xml/core/cte_xml_reader.h"

namespace transport::teste {

inline const QString kNs = QStringLiteral("http://www.portalfiscal.inf.br/cte");
inline const QString kId = QStringLiteral("CTe35260311222333000181570010000012341123456782");

inline QString Ide(const char* tpCTe, const char* mod, const QString& extra = QString()) {
    return QStringLiteral(
               "<ide><cUF>35</cUF><CFOP>5353</CFOP><mod>%1</mod><serie>1</serie><nCT>7</nCT>"
               "<tpImp>1</tpImp><tpEmis>1</tpEmis><tpAmb>2</tpAmb><tpCTe>%2</tpCTe>"
               "<modal>01</modal>%3</ide>")
        .arg(QLatin1String(mod), QLatin1String(tpCTe), extra);
}

// A bare document: its root, infCte with the identification and the groups after it.
inline QString Documento(const QString& grupos, const QString& ide = Ide("0", "57"),
                         const char* raiz = "CTe", const char* versao = "4.00") {
    return QStringLiteral("<%1 xmlns=\"%2\"><infCte Id=\"%3\" versao=\"%4\">%5%6</infCte></%1>")
        .arg(QLatin1String(raiz), kNs, kId, QLatin1String(versao), ide, grupos);
}

inline const char* kProt =
    "<protCTe versao=\"4.00\"><infProt Id=\"CTe135260000012345\"><tpAmb>2</tpAmb>"
    "<verAplic>SP-CTe-2026</verAplic><chCTe>35260311222333000181570010000012341123456782"
    "</chCTe><dhRecbto>2026-03-02T10:31:05-03:00</dhRecbto><nProt>135260000012345</nProt>"
    "<digVal>AbCd=</digVal><cStat>100</cStat><xMotivo>Autorizado o uso do CT-e</xMotivo>"
    "<cMsg>12</cMsg><xMsg>MENSAGEM DO FISCO</xMsg></infProt>"
    "<infFisco><cMsg>12</cMsg><xMsg>MENSAGEM DO FISCO</xMsg></infFisco></protCTe>";

// The text of what the read raised, or empty when it succeeded.
inline QString Ler(cte::TCTe& c, const QString& xml) {
    cte::TCTeXmlReader r(&c);
    r.SetArquivo(xml);
    try {
        EXPECT_TRUE(r.LerXml());
    } catch (const dfe::EFxException& e) {
        return e.Mensagem();
    } catch (const std::exception& e) {
        return QStringLiteral("conversão: ") + QString::fromUtf8(e.what());
    }
    return QString();
}

}  // namespace transport::teste

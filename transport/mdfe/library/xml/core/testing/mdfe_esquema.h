#pragma once

// The official-schema checks of the MDF-e writer tests: a signer with a test certificate made
// once per run, validation against a schema of layout 3.00a with the validator's message on
// failure, and a modal group taken alone in the MDF-e namespace as its own schema takes it.

#include <gtest/gtest.h>

#include "bo_caminhos.h"
#include "dfe/security/core/dfe_ssl.h"
#include "dfe/security/core/testing/certificados_teste.h"
#include "transport/mdfe/library/model/core/mdfe.h"
#include "transport/mdfe/library/xml/core/testing/mdfe_xml_exemplo.h"

namespace transport::mdfe::teste {

class EsquemaMDFe {
public:
    EsquemaMDFe() {
        static dfe::testing::FabricaCertificados fabrica;
        static const QByteArray pfx = fabrica.Gerar({}, "1234").pfx;
        ssl_.SetSSLCryptLib(dfe::TSSLCryptLib::cryOpenSSL);
        ssl_.SetSSLXmlSignLib(dfe::TSSLXmlSignLib::xsLibXml2);
        ssl_.SetDadosPFX(pfx);
        ssl_.SetSenha("1234");
    }

    static QString Arquivo(const char* arquivo) {
        return bo_caminhos::DFE_SCHEMAS_DIR() + QStringLiteral("/MDFE/3.0/") +
               QString::fromLatin1(arquivo);
    }
    ::testing::AssertionResult Valida(const QString& xml, const char* arquivo) {
        QString erro;
        if (ssl_.Validar(xml, Arquivo(arquivo), erro))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << arquivo << ": " << erro.toStdString() << "\n"
                                             << xml.toStdString();
    }
    QString Assinar(const QString& xml) {
        return ssl_.Assinar(xml, QStringLiteral("MDFe"), QStringLiteral("infMDFe"));
    }
    // The first element of that name, in the MDF-e namespace, alone.
    static QString Sozinho(const QString& xml, const QString& tag) {
        QString grupo = Trecho(xml, tag);
        if (grupo.isEmpty())
            return grupo;
        return grupo.replace(0, tag.size() + 2,
                             QLatin1Char('<') + tag + QStringLiteral(" xmlns=\"") +
                                 QLatin1String(kNameSpaceMDFe) + QStringLiteral("\">"));
    }
    dfe::TDFeSSL& Ssl() { return ssl_; }

private:
    dfe::TDFeSSL ssl_;
};

}  // namespace transport::mdfe::teste

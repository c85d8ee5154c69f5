#pragma once

// The frame of the event tests of the transport documents: a request signed at test time with
// a test certificate, checked against a schema of an official package (the whole request, or
// one group of it given its namespace), and its signature verified by the core's verifier.

#include <gtest/gtest.h>

#include <QString>

#include "bo_caminhos.h"
#include "dfe/security/core/dfe_ssl.h"
#include "dfe/security/core/testing/certificados_teste.h"
#include "transport/testing/assinante_transporte_teste.h"

namespace transport::teste {

class AssinaturaEvento {
public:
    AssinaturaEvento() {
        static dfe::testing::FabricaCertificados fabrica;
        static const QByteArray pfx = fabrica.Gerar({}, "1234").pfx;
        PrepararAssinante(ssl_, pfx, "1234");
    }

    QString Assinar(const QString& xml, const QString& raiz, const QString& elemento) {
        return ssl_.Assinar(xml, raiz, elemento);
    }

    ::testing::AssertionResult Valida(const QString& xml, const QString& pacote,
                                      const QString& esquema) {
        return ValidaArquivo(xml, bo_caminhos::DFE_SCHEMAS_DIR() + "/" + pacote + "/" + esquema);
    }

    ::testing::AssertionResult ValidaArquivo(const QString& xml, const QString& arquivo) {
        QString erro;
        if (ssl_.Validar(xml, arquivo, erro))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << arquivo.toStdString() << ": " << erro.toStdString() << "\n"
               << xml.toStdString();
    }

    // The first element named grupo, with the namespace declared on it, against its schema.
    ::testing::AssertionResult ValidaGrupo(const QString& xml, const QString& grupo,
                                           const QString& ns, const QString& pacote,
                                           const QString& esquema) {
        const int ini = xml.indexOf("<" + grupo + ">");
        const QString fecha = "</" + grupo + ">";
        const int fim = xml.indexOf(fecha, ini);
        if (ini < 0 || fim < 0)
            return ::testing::AssertionFailure() << "no " << grupo.toStdString() << " in\n"
                                                 << xml.toStdString();
        QString g = xml.mid(ini, fim + fecha.size() - ini);
        g.insert(grupo.size() + 1, " xmlns=\"" + ns + "\"");
        return Valida(g, pacote, esquema);
    }

    // The request signed at infEvento is valid against the package's request schema, its group
    // `elemento` (declaring the namespace ns) against the group's schema, and its signature
    // verifies.
    void ConferirAssinado(const QString& xml, const QString& raiz, const QString& pacote,
                          const QString& esquema, const QString& elemento, const QString& ns,
                          const QString& esquemaGrupo) {
        const QString assinado = Assinar(xml, raiz, "infEvento");
        EXPECT_TRUE(Valida(assinado, pacote, esquema));
        EXPECT_TRUE(ValidaGrupo(xml, elemento, ns, pacote, esquemaGrupo));
        EXPECT_TRUE(Verifica(assinado, "infEvento"));
    }

    ::testing::AssertionResult Verifica(const QString& assinado, const QString& elemento) {
        QString erro;
        if (ssl_.VerificarAssinatura(assinado, erro, elemento))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "signature: " << erro.toStdString();
    }

private:
    dfe::TDFeSSL ssl_;
};

}  // namespace transport::teste

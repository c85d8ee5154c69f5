/*
 * Runs each test on a bench of its own and hands it the bench's server, component and provider by
 * reference. SetUp stops a test whose bench came up without a provider.
 */
#pragma once

// The national provider's test fixture: the bench of bancada_nacional.h on the transport tests'
// PKI, with a temporary folder, the bench's parts under short names and a few helpers.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "dfe/base/core/dfe_exception.h"
#include "nfse/library/national/core/testing/bancada_nacional.h"
#include "nfse/library/webservice/core/testing/transporte_fake.h"

namespace nfse::library::teste {

inline CertificadosBancada CertificadosDaPki() {
    testing::PkiNFSe& pki = testing::Pki();
    return {pki.servidor.ServerCertFile(),
            pki.servidor.ServerKeyFile(),
            pki.servidor.CaFile(),
            pki.clientes.CaFile(),
            pki.cliente.pfx,
            "senha123"};
}

class EmissaoNacional : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(p_); }

    void Selecionar(TVersaoNFSe versao) {
        bancada_.Selecionar(versao);
        ASSERT_TRUE(p_);
    }
    TNotaFiscal& Nota(const QString& numero = QStringLiteral("42")) {
        return bancada_.Nota(numero);
    }
    TNFSeEmiteResponse& Emitir() { return bancada_.Emitir(); }
    // Joins the items as "code|description" lines, so one comparison covers the whole list and its
    // order; an empty list gives an empty string.
    static QString Codigos(const TNFSeEventoCollection& l) {
        QStringList r;
        for (int i = 0; i < l.Count(); ++i)
            r << l.Items(i).Codigo + QLatin1Char('|') + l.Items(i).Descricao;
        return r.join(QLatin1Char('\n'));
    }
    // The fixed text tells a file that can't be opened from an empty one.
    static QByteArray Ler(const QString& arquivo) {
        QFile f(arquivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(sem arquivo)");
    }

    // Must stay declared above bancada_, whose initializer takes a path inside it. The references
    // below bind to the bench's own members, so a pointer it replaces is seen here too.
    QTemporaryDir dir_;
    BancadaNacional bancada_{CertificadosDaPki(), dir_.filePath(QStringLiteral("salvar"))};
    std::unique_ptr<testing::ServicoNacionalFake>& srv_ = bancada_.srv;
    TFxNFSeX& c_ = bancada_.c;
    std::shared_ptr<TFxNFSeProviderPadraoNacional>& p_ = bancada_.p;
};

}  // namespace nfse::library::teste

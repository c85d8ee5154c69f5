// The CNAB 400 occurrence table Industrial do Brasil, Original and Sofisa through Itaú share,
// pinned by its row count and a digest of its rows (an edit made for one bank shows up here
// before it reaches the others unnoticed), and the table a bank makes of it with its own rows.
#include "banking/boleto/core/fx_ocorrencias_cip400.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>

namespace banking {
namespace {

TEST(OcorrenciasCip400, TabelaCompartilhadaFixada) {
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (const OcorrenciaCip400& o : OcorrenciasCip400()) {
        h.addData(QByteArray::number(o.codigo) + '\t' +
                  QByteArray::number(static_cast<int>(o.tipo)) + '\t' + QByteArray(o.texto) + '\n');
    }
    EXPECT_EQ(OcorrenciasCip400().size(), 24u);
    EXPECT_EQ(h.result().toHex().toStdString(),
              "87a74d161a7013de468e51bbff25d71ec38599b39edbcc3d5412874712d9e3fa");
}

TEST(OcorrenciasCip400, LinhasDoBancoNoLugarDasCompartilhadas) {
    static constexpr OcorrenciaCip400 kProprias[] = {
        {3, toRetornoRegistroRecusado, "03-Recusada"},
        {28, toRetornoDebitoTarifas, "28-Tarifas"},
        {97, toRetornoTarifaMensalBaixasCarteira, "97-Baixas"},
    };
    const TabelaOcorrenciasCip400 tabela(kProprias, toRetornoOutrasOcorrencias, nullptr);
    // One row per code, in code order: the bank's 3 and 97 replace, its 28 joins.
    EXPECT_EQ(tabela.Linhas().size(), OcorrenciasCip400().size() + 1);
    for (std::size_t i = 1; i < tabela.Linhas().size(); ++i) {
        EXPECT_LT(tabela.Linhas()[i - 1].codigo, tabela.Linhas()[i].codigo);
    }
    EXPECT_EQ(tabela.Texto(toRetornoRegistroRecusado), QStringLiteral("03-Recusada"));
    EXPECT_EQ(tabela.Tipo(97), toRetornoTarifaMensalBaixasCarteira);
    EXPECT_EQ(tabela.Tipo(28), toRetornoDebitoTarifas);
    // A kind is described by its first row in code order: 28 comes before the shared 40.
    EXPECT_EQ(tabela.Texto(toRetornoDebitoTarifas), QStringLiteral("28-Tarifas"));
    EXPECT_EQ(tabela.Tipo(96), toRetornoDebitoMensalTarifasOutrasInstrucoes);
    EXPECT_EQ(tabela.Tipo(2), toRetornoRegistroConfirmado);
    // An unknown code, without a text of its own.
    EXPECT_EQ(tabela.Tipo(21), toRetornoOutrasOcorrencias);
    EXPECT_EQ(tabela.Texto(toRetornoOutrasOcorrencias), QString());

    const TabelaOcorrenciasCip400 comTexto({}, toTipoOcorrenciaNenhum, "Outras ocorrências");
    EXPECT_EQ(comTexto.Tipo(21), toTipoOcorrenciaNenhum);
    EXPECT_EQ(comTexto.Texto(toTipoOcorrenciaNenhum), QStringLiteral("Outras ocorrências"));
    EXPECT_EQ(comTexto.Texto(toRetornoDebitoEmConta), QString());
}

}  // namespace
}  // namespace banking

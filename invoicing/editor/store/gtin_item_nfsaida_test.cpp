// The GTIN check of an item's save on a real database with a scripted GTIN client: queried once
// per product, marked only on the registry's success with matching NCM and CEST, the answer
// logged under the item's title, and a refusal shown without stopping the save.
#include "invoicing/editor/store/gtin_item_nfsaida.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "framework/startup/core/app_info.h"
#include "framework/startup/core/config_ini.h"
#include "invoicing/notes/testing/banco_notas_teste.h"
#include "platform/log/log_writer.h"
#include "products/product/core/consulta_gtin.h"

namespace invoicing {
namespace {

class TModuloGTINRoteiro : public products::IModuloGTIN, public products::IConsultaGTIN {
public:
    products::TRespostaGTIN RespostaScript;
    QStringList Consultados;

    products::IConsultaGTIN& FxGTIN1() override { return *this; }
    void ConfigurarConsultaGTIN() override {}
    framework::TAoProgressoFiscal& AoProgressoGTIN() override { return FAoProgresso; }
    void AtualizarStatusGtinProduto(int, bool) override {}
    bool Consultar(const QString& GTIN) override {
        Consultados << GTIN;
        return true;
    }
    products::TRespostaGTIN Resposta() const override { return RespostaScript; }

private:
    framework::TAoProgressoFiscal FAoProgresso;
};

TEST(GTINItemNFSaida, TheProductIsQueriedOnceAndMarkedOnlyOnSuccess) {
    QTemporaryDir pasta;
    const auto anterior = platform::log::LogWriter::Global().Options();
    auto opcoes = anterior;
    opcoes.folder = pasta.path() + "/LOG/";
    platform::log::LogWriter::Global().Reconfigure(opcoes);
    framework::UsarArquivoConfigINI(pasta.path() + "/config.ini");

    teste::BancoNotas b(testsupport::BancoTeste::Modo::Embarcado, framework::kDefinicaoConexao);
    // 31 and 32: a pending barcode each (the short code and the box of 12 do not count);
    // 33: validated already; 34: no barcode.
    for (int p : {31, 32, 33, 34})
        b.Exec(
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_CODNCM, "
            "PROD_VALIDOU_GTIN) values (:P, 'ARROZ', '1006.30.21', :V)",
            {p, p == 33 ? QVariant(QStringLiteral("S")) : QVariant()});
    for (const auto& [codigo, produto, multiplicador] :
         {std::tuple{"7891000100103", 31, 1}, std::tuple{"1234", 31, 1},
          std::tuple{"17891000100100", 31, 12}, std::tuple{"7891000100202", 32, 1},
          std::tuple{"7891000100301", 33, 1}})
        b.Exec(
            "insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO, EAN_MULTIPLICADOR) values (:C, :P, "
            ":M)",
            {QString::fromLatin1(codigo), produto, multiplicador});
    const auto validado = [&b](int p) {
        return b.Scalar("select PROD_VALIDOU_GTIN from TBPRODUTO where PROD_IDPRODUTO = :P", {p})
            .toString();
    };

    TModuloGTINRoteiro m;
    m.RespostaScript = {QDateTime(QDate(2026, 5, 4), QTime(9, 0)),
                        "GTIN-13",
                        products::kStatusGTINConsultaSucesso,
                        "Consulta realizada com sucesso",
                        "ARROZ 5KG",
                        "10063021",
                        "1700100"};
    EXPECT_TRUE(ValidarGTINItemNFSaida(31, QStringLiteral("17.001.00"), nullptr).isEmpty());
    EXPECT_TRUE(m.Consultados.isEmpty());
    EXPECT_TRUE(ValidarGTINItemNFSaida(31, QStringLiteral("17.001.00"), &m).isEmpty());
    EXPECT_EQ(m.Consultados, QStringList{QStringLiteral("7891000100103")});
    EXPECT_EQ(validado(31), QStringLiteral("S"));
    // Once validated, later saves of the product skip the query; so do 33 and 34.
    for (int p : {31, 33, 34})
        EXPECT_TRUE(ValidarGTINItemNFSaida(p, QString(), &m).isEmpty());
    EXPECT_EQ(m.Consultados.size(), 1);

    // Another CEST on the item: refused in the system's words, the product left unmarked.
    const QString mensagem = ValidarGTINItemNFSaida(32, QStringLiteral("28.038.00"), &m);
    EXPECT_TRUE(mensagem.startsWith(
        QString::fromUtf8("Ocorreu o seguinte erro ao consultar o GTIN na SEFAZ:\nCEST consultado "
                          "na SEFAZ \"1700100\" não corresponde ao CEST \"2803800\"")))
        << mensagem.toStdString();
    EXPECT_TRUE(mensagem.endsWith(QString::fromUtf8("Entre em contato com o suporte técnico.")));
    EXPECT_TRUE(validado(32).isEmpty());
    // An answer other than the registry's success marks nothing and shows nothing.
    m.RespostaScript.CodigoStatus = 9492;
    EXPECT_TRUE(ValidarGTINItemNFSaida(32, QStringLiteral("17.001.00"), &m).isEmpty());
    EXPECT_TRUE(validado(32).isEmpty());
    EXPECT_EQ(m.Consultados.size(), 3);

    platform::log::LogWriter::Global().Flush();
    QFile f(platform::log::LogWriter::Global().CurrentFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString log = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(log.contains(QString::fromUtf8("Consulta de GTIN - Emissão Nota Fiscal - Item")));
    EXPECT_TRUE(log.contains(QStringLiteral("Status: 9490")));
    platform::log::LogWriter::Global().Reconfigure(anterior);
    framework::UsarArquivoConfigINI(framework::PastaPrograma() + "config.ini");
}

}  // namespace
}  // namespace invoicing

/*
 * Checks against an embedded database that the queries over a stored count agree with what was
 * written to it. The fixture gives the company known data; the single test adds two products and
 * three barcodes, writes a count with GravarContagensInventario and hands the returned code to the
 * file-line and register queries. The collector load reads the same database but takes no count
 * code.
 */
#include "products/inventory/store/consultas_inventario.h"

#include "framework/testing/banco_suite_teste.h"
#include "products/inventory/store/repositorio_inventario.h"
#include "products/product/testing/banco_produto_teste.h"

#include <gtest/gtest.h>

namespace products {
namespace {

using platform::base::Currency;

const QString kDefinicaoConsultas = QStringLiteral("ConsultasInventarioTeste");

// Sets the CNPJ, state registration and UF of company 1, because the test compares the formatted
// CNPJ.
class BancoConsultas : public teste::BancoProduto {
public:
    BancoConsultas() : BancoProduto(testsupport::BancoTeste::Modo::Embarcado, kDefinicaoConsultas) {
        Exec(
            "update TBEMPRESA set EMP_CNPJCPF = '11222333000181', EMP_INSCESTRG = '110042490114', "
            "EMP_UF = 'SP' where EMP_IDEMPRESA = 1");
    }
};

class ConsultasInventarioTest : public framework::teste::TesteComBanco<BancoConsultas> {};

TEST_F(ConsultasInventarioTest, TheFileLinesTheLoadRowsAndTheRegisterComeFromTheCount) {
    // The names sort opposite to the order of insertion, so a register ordered by product key
    // would put arroz first and fail.
    const int arroz = banco_->InserirProduto("ZARROZ");
    const int feijao = banco_->InserirProduto("AFEIJAO");
    // Changing only feijao makes one count yield both item types.
    banco_->Exec("update TBPRODUTO set PROD_IDSITTRIBUTARIA = 'F' where PROD_IDPRODUTO = :P",
                 {feijao});
    for (const char* barras : {"7890001", "7890002", "7890003"})
        banco_->Exec("insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO) values (:B, :P)",
                     {QString::fromLatin1(barras), arroz});
    const int codigo = GravarContagensInventario({{arroz, 2.5}, {feijao, 4}}, QDate(2025, 12, 31),
                                                 kDefinicaoConsultas);

    QVector<TProdutoInventario> produtos;
    CarregarProdutosInventario(kDefinicaoConsultas, codigo, produtos);
    ASSERT_EQ(produtos.size(), 2);
    for (const TProdutoInventario& p : produtos) {
        EXPECT_EQ(p.ClassFiscal, QStringLiteral("10063021"));
        EXPECT_EQ(p.Tipo, p.Codigo == feijao ? TTipoItem::tpiSubstituido : TTipoItem::tpiTributado);
        EXPECT_EQ(p.Quantidade, p.Codigo == feijao ? 4 : 2.5);
        EXPECT_EQ(p.VlrUnitario, Currency::FromInt(10));
    }

    // Three barcodes, three rows and none with the code; a product without barcode, its code.
    int linhasArroz = 0;
    bool feijaoComCodigo = false;
    for (const TProdutoCargaLeitores& r :
         TConsultaCargaLeitoresFireDAC(kDefinicaoConsultas).Listar()) {
        if (r.Codigo == arroz) {
            ++linhasArroz;
            EXPECT_TRUE(r.CodigoBarras.startsWith(QStringLiteral("789000")));
        }
        if (r.Codigo == feijao)
            feijaoComCodigo = r.CodigoBarras == QString::number(feijao);
    }
    EXPECT_EQ(linhasArroz, 3);
    EXPECT_TRUE(feijaoComCodigo);

    const TDadosRelatorioInventario d =
        TConsultaRelatorioInventarioFireDAC(kDefinicaoConsultas).Consultar(codigo);
    EXPECT_EQ(d.RazaoSocial, QStringLiteral("EMPRESA TESTE"));
    EXPECT_EQ(d.CNPJ, QStringLiteral("11.222.333/0001-81"));
    EXPECT_FALSE(d.InscricaoEstadual.isEmpty());
    // Stops the test on a wrong size, since the next lines index the vector.
    ASSERT_EQ(d.Itens.size(), 2);
    EXPECT_EQ(d.Itens[0].Produto, feijao);  // by description
    // Itens[1] is arroz: 2.5 at a unit price of 10 gives 25.
    EXPECT_EQ(d.Itens[1].Total.value<Currency>(), Currency::FromInt(25));
}

}  // namespace
}  // namespace products

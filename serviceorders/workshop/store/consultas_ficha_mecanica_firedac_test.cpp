// The workshop editor's reads on a real database: the catalogues with their restrictions, the
// mechanics by name then code, the vehicle description, the product searches by kind, the
// product description, and the general editor's unit-and-price and restriction reads; the
// screen's memory tables turned back into an order.
#include "serviceorders/workshop/store/consultas_ficha_mecanica_firedac.h"

#include "framework/testing/banco_suite_teste.h"
#include "platform/db/connection.h"
#include "serviceorders/general/store/catalogos_os_geral.h"
#include "serviceorders/workshop/store/tabelas_ficha_os_mecanica.h"
#include "serviceorders/workshop/testing/banco_ficha_os_mecanica_teste.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace serviceorders {
namespace {

using platform::db::MemoryTable;
using products::TTipoProdutoBusca;
using teste::M;

// The table's rows as "code:description:price" joined by blanks, ordered by code.
QString Linhas(MemoryTable& t, const QStringList& campos) {
    // Moves the table's current row to the end as it reads, so a test that cares about the
    // position must not call it in between. The order is the table's own: the active index, or
    // else the loaded order.
    QStringList linhas;
    for (bool ok = t.First(); ok && !t.Eof(); ok = t.Next()) {
        QStringList v;
        for (const QString& c : campos) {
            const QVariant x = t.Value(c);
            // Money is written with two decimals and a fixed dot, 80 as "80.00", so the expected
            // strings do not depend on the machine's locale. Other values are trimmed, which
            // removes the padding of fixed-width columns.
            v << (x.metaType() == QMetaType::fromType<platform::base::Currency>()
                      ? x.value<platform::base::Currency>().ToString(2, QLatin1Char('.'))
                      : x.toString().trimmed());
        }
        linhas << v.join(QLatin1Char(':'));
    }
    return linhas.join(QLatin1Char(' '));
}

// Takes a copy and sorts it, because the product search promises no order.
QVector<int> Ordenados(QVector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// The fixture supplies banco_, the test database, and passes its definition to the functions under
// test in place of their default one.
class ConsultasFichaOSMecanicaTest
    : public framework::teste::TesteComBanco<teste::BancoFichaOSMecanica> {
protected:
    const QString& Def() { return banco_->Definicao(); }
};

// Loads every list at once, checks the contents, then adds rows and checks that the two refresh
// functions pick them up.
TEST_F(ConsultasFichaOSMecanicaTest, TheListsOfTheEditor) {
    MemoryTable unidades, mecanicos, produtos, servicos, produtosTerceiros, servicosTerceiros;
    CarregarListasFichaOSMecanica(Def(), unidades, mecanicos, produtos, servicos, produtosTerceiros,
                                  servicosTerceiros);
    const QStringList catalogo{"PROD_IDPRODUTO", "PROD_DESCRICAO", "PROD_VLRUNITARIO"};
    for (MemoryTable* t : {&produtos, &servicos, &produtosTerceiros, &servicosTerceiros}) {
        // The four catalogues must have the same three columns in the same order.
        ASSERT_EQ(t->FieldCount(), 3);
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(t->FieldDef(c).name, catalogo[c]);
        // The catalogue queries have no "order by", so an index on the code makes the expected
        // strings below repeatable.
        t->AddIndex(QStringLiteral("codigo"), {QStringLiteral("PROD_IDPRODUTO")});
        t->SetIndex(QStringLiteral("codigo"));
    }
    // Services 12 and 14 appear among the products too, since this catalogue filters only on
    // active. Product 15, inactive in the same data, is absent.
    EXPECT_EQ(Linhas(produtos, {"PROD_IDPRODUTO"}), "10 11 12 13 14");
    EXPECT_EQ(Linhas(servicos, catalogo), "12:MAO DE OBRA:80.00 14:RETIFICA DE TERCEIRO:150.00");
    // 13 and 14 both belong to third parties; the tax status sends 13 to the goods and 14 to the
    // services.
    EXPECT_EQ(Linhas(produtosTerceiros, catalogo), "13:PECA DO CLIENTE:0.00");
    EXPECT_EQ(Linhas(servicosTerceiros, catalogo), "14:RETIFICA DE TERCEIRO:150.00");
    // The two mechanics named ANA show the tie broken by code.
    EXPECT_EQ(Linhas(mecanicos, {"ID_MECANICO", "DESCRICAO"}), "1:ANA 2:ANA 3:ZECA");
    // The first unit shown is the lowest code, which checks the order of the units query.
    EXPECT_EQ(Linhas(unidades, {"UNI_IDUNIDADE"}).split(' ').first(), "CX");
    EXPECT_TRUE(Linhas(unidades, {"UNI_IDUNIDADE", "UNI_DESCRICAO"}).contains("HR:HORA"));

    // A product registered later is in the refreshed catalogues and mechanics.
    banco_->Produto(17, "SERVICO NOVO", "S", "S", "S", "UN", "9", "SNOVO");
    // BETO has the highest code but falls between ANA and ZECA by name, hence "1 2 4 3" below.
    banco_->Exec("insert into TB_MECANICO (ID_MECANICO, DESCRICAO) values (4, 'BETO')");
    AtualizarCatalogosOSMecanica(Def(), produtos, servicos, produtosTerceiros, servicosTerceiros);
    CarregarMecanicos(Def(), mecanicos);
    // The index is declared again on the reloaded table before it is read by code.
    servicosTerceiros.AddIndex(QStringLiteral("codigo"), {QStringLiteral("PROD_IDPRODUTO")});
    servicosTerceiros.SetIndex(QStringLiteral("codigo"));
    EXPECT_EQ(Linhas(servicosTerceiros, {"PROD_IDPRODUTO"}), "14 17");
    EXPECT_EQ(Linhas(mecanicos, {"ID_MECANICO"}), "1 2 4 3");
    // The added rows are removed so that they do not disturb other expectations on this database.
    banco_->Exec("delete from TBPRODUTO where PROD_IDPRODUTO = 17");
    banco_->Exec("delete from TB_MECANICO where ID_MECANICO = 4");
}

TEST_F(ConsultasFichaOSMecanicaTest, TheVehicleOfAPlate) {
    // The plate is found with or without its hyphen; an unknown or empty plate is a plain miss,
    // not an error.
    struct Caso {
        const char* placa;
        bool achou;
    } casos[] = {{"ABC1234", true}, {"ABC-1234", true}, {"XYZ9999", false}, {"", false}};
    for (const Caso& c : casos) {
        // The starting text shows whether the function wrote to its output: on a miss it must
        // still be there.
        QString descricao = QStringLiteral("intocada");
        EXPECT_EQ(DescricaoVeiculoPlaca(QString::fromLatin1(c.placa), descricao, Def()), c.achou)
            << c.placa;
        EXPECT_EQ(descricao, c.achou ? "FIAT UNO PRATA 2010" : "intocada") << c.placa;
    }
}

TEST_F(ConsultasFichaOSMecanicaTest, ProductsByReferenceForEachKind) {
    // Each reference is tried against kinds that should and should not accept it: "RETI" names
    // product 14, a third-party service, so it is found for that kind and not for own services or
    // third-party goods.
    struct Caso {
        const char* referencia;
        TTipoProdutoBusca tipo;
        QVector<int> codigos;
    } casos[] = {
        {"PAST", TTipoProdutoBusca::tpbSemRestricao, {10, 11}},
        {"PAST", TTipoProdutoBusca::tpbServico, {}},
        {"10", TTipoProdutoBusca::tpbSemRestricao, {10}},
        {"MOBRA", TTipoProdutoBusca::tpbServico, {12}},
        {"MOBRA", TTipoProdutoBusca::tpbServicoProprio, {12}},
        {"RETI", TTipoProdutoBusca::tpbServicoProprio, {}},
        {"RETI", TTipoProdutoBusca::tpbServicoTerceiro, {14}},
        {"PCLI", TTipoProdutoBusca::tpbProdutoTerceiro, {13}},
        {"RETI", TTipoProdutoBusca::tpbProdutoTerceiro, {}},
        {"PCLI", TTipoProdutoBusca::tpbServicoTerceiro, {}},
        {"FANT", TTipoProdutoBusca::tpbInsumoProducao, {}},
        {"PAST", TTipoProdutoBusca::tpbInsumoProducao, {10, 11}},
        // The typed text is a value, never SQL.
        {"X' or 1=1 --", TTipoProdutoBusca::tpbSemRestricao, {}},
        {"NADA", TTipoProdutoBusca::tpbSemRestricao, {}},
        // A description part names every product holding it, once each.
        {"PASTILHA", TTipoProdutoBusca::tpbSemRestricao, {10, 11}},
    };
    // The reference and the kind are added to the failure message, since many cases share the same
    // reference.
    for (const Caso& c : casos)
        EXPECT_EQ(
            Ordenados(ProcurarProdutosReferencia(QString::fromLatin1(c.referencia), c.tipo, Def())),
            c.codigos)
            << c.referencia << " " << int(c.tipo);
}

TEST_F(ConsultasFichaOSMecanicaTest, TheProductReadsOfTheEditors) {
    QString descricao;
    // Starts as true so that the false expected for product 15 can only come from the function.
    bool ativo = true;
    EXPECT_TRUE(LerDescricaoProduto(15, descricao, ativo, Def()));
    EXPECT_EQ(descricao, "FILTRO ANTIGO");
    EXPECT_FALSE(ativo);
    EXPECT_TRUE(LerDescricaoProduto(12, descricao, ativo, Def()));
    EXPECT_EQ(descricao, "MAO DE OBRA");
    EXPECT_TRUE(ativo);
    EXPECT_FALSE(LerDescricaoProduto(99, descricao, ativo, Def()));

    // Placeholder values that no product here has, so the checks below prove that both outputs
    // were written.
    QString unidade = QStringLiteral("??");
    platform::base::Currency preco = M("1");
    EXPECT_TRUE(LerUnidadePrecoProduto(12, unidade, preco, Def()));
    EXPECT_EQ(unidade, "HR");
    EXPECT_EQ(preco, M("80"));
    EXPECT_TRUE(LerUnidadePrecoProduto(15, unidade, preco, Def()));  // inactive: still read
    EXPECT_EQ(unidade, "UN");
    EXPECT_EQ(preco, M("12"));
    // Set again after the earlier reads, to show that an unknown product leaves the unit as it
    // was.
    unidade = QStringLiteral("??");
    EXPECT_FALSE(LerUnidadePrecoProduto(99, unidade, preco, Def()));
    EXPECT_EQ(unidade, "??");

    banco_->Exec(
        "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_SITUACAO) values "
        "(7, 'CLIENTE NEGATIVADO', 'S')");
    struct Caso {
        int cliente;
        // An unknown client, 99, counts as unrestricted.
        bool restrito;
    } casos[] = {{5, false}, {6, true}, {7, true}, {99, false}};
    for (const Caso& c : casos)
        EXPECT_EQ(ClienteComRestricao(c.cliente, Def()), c.restrito) << c.cliente;
}

// Needs no database: an order is spread over the screen's memory tables and read back, first
// untouched and then with edits still pending.
TEST(TabelasFichaOSMecanicaTest, TheScreenTablesGiveTheOrderBack) {
    TRascunhoOSMecanica o = NovaOSMecanica(teste::Momento(2, 9, 30, 125));
    o.Codigo = 7;
    o.Situacao = QStringLiteral("A");
    o.Cliente = 5;
    o.Requisicao = QStringLiteral("R1");
    o.Veiculo = {QStringLiteral("ABC1234"), 1500, 2};
    TItemOSMecanica i = NovoItemOSMecanica();
    i.Produto = 10;
    i.Unidade = QStringLiteral("UN");
    i.Quantidade = M("1.5");
    i.ValorUnitario = M("35.5");
    // The same line twice, to show that equal lines are kept apart and not merged.
    o.Secao(TCategoriaItemOSMecanica::Mercadoria) = {i, i};
    MemoryTable cab, carro, itens[4];
    CriarCabecalhoOSMecanica(cab, o, o.Codigo);
    // A mechanic or delivery date of 0 in the order is shown as null in the table, and must come
    // back as 0 for the comparison below to hold.
    EXPECT_TRUE(cab.Value("ID_MECANICO").isNull());
    EXPECT_TRUE(cab.Value("DT_ENTREGA").isNull());
    CriarCarroOSMecanica(carro, o.Veiculo);
    // The table's index is the category's value, the same rule Secao uses, so tables and sections
    // stay paired.
    for (auto c : kCategoriasOSMecanica)
        CriarItensOSMecanica(itens[size_t(c)], o.Secao(c));
    EXPECT_EQ(itens[0].RecNo(), 0);
    // 1.5 times 35.50 gives 53.25.
    EXPECT_EQ(itens[0].Value("calc_ValorTotalItem").value<platform::base::Currency>(), M("53.25"));
    // Built once and used for both reads; the second one sees the edits because it works on the
    // same tables.
    const TTabelasFichaOSMecanica t{cab, carro, {&itens[0], &itens[1], &itens[2], &itens[3]}};
    // The comparison covers the head, the vehicle and every line, with date-times compared
    // exactly.
    EXPECT_TRUE(MesmaOSMecanica(OSMecanicaDaTela(o, t), o));

    // Edits pending on every table are taken; the plate loses its hyphen.
    cab.Edit();
    // Nothing is posted here on purpose: the read itself has to take the pending values.
    cab.SetValue("ID_MECANICO", 2);
    carro.Edit();
    carro.SetValue("PLACA", "XYZ-9A87");
    NovaLinhaOSMecanica(itens[3]);
    // A new line starts with quantity 1 and no price, so its total is 0.
    EXPECT_EQ(itens[3].Value("calc_ValorTotalItem").value<platform::base::Currency>(), M("0"));
    itens[3].SetValue("ID_PRODUTO", 14);
    itens[3].SetValue("ID_UNIDADE", "UN");
    // Puts the first table on its second line, so the check of the position at the end means
    // something.
    itens[0].MoveTo(1);
    const TRascunhoOSMecanica lida = OSMecanicaDaTela(o, t);
    EXPECT_EQ(lida.Mecanico, 2);
    EXPECT_EQ(lida.Veiculo.Placa, "XYZ9A87");
    // Code and status were not edited and must come through unchanged.
    EXPECT_EQ(lida.Codigo, 7);
    EXPECT_EQ(lida.Situacao, "A");
    ASSERT_EQ(lida.Secao(TCategoriaItemOSMecanica::ServicoTerceiro).size(), 1);
    // The quantity was not typed in; it is the new line's starting value.
    EXPECT_EQ(lida.Secao(TCategoriaItemOSMecanica::ServicoTerceiro)[0].Quantidade, M("1"));
    EXPECT_EQ(lida.Secao(TCategoriaItemOSMecanica::ServicoTerceiro)[0].Produto, 14);
    // Reading walks through the lines, yet the user's current line must stay where it was.
    EXPECT_EQ(itens[0].RecNo(), 1);
    // The line being inserted has been posted by the read, so the table is no longer in an editing
    // state.
    EXPECT_EQ(itens[3].State(), MemoryTable::RowState::Browse);
}

}  // namespace
}  // namespace serviceorders

/*
 * Exercises the product tab's field rules, lookup lists, component checks and GTIN flag against a
 * test database. The rule tests share one path: rows are inserted through banco_, the session
 * opens a product, a rule runs over that session, and the result is read back from the session or
 * from the rule's return value. Product 0 stands for a record not yet saved, while an inserted
 * product's number opens an existing one. The lookup and GTIN tests bypass the session and call
 * the free functions or the module with a connection or a definition name.
 */
#include "products/product/store/ficha_produto.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "framework/testing/banco_suite_teste.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"
#include "products/product/store/sessao_produto.h"
#include "products/product/testing/banco_produto_teste.h"

#include <gtest/gtest.h>

namespace products {
namespace {

using namespace mensagens_ficha_produto;

// Lets an amount written as text in a table be compared with a Currency read from the session:
// "18" and a Currency of 18 come out equal. Text that does not parse becomes a default Currency
// instead of failing, so a null cannot be told from that default here; callers that care must test
// isNull first.
Currency M(const QVariant& v) {
    return v.userType() == qMetaTypeId<Currency>()
               ? v.value<Currency>()
               : Currency::Parse(v.toString()).value_or(Currency());
}

class FichaProdutoTest : public framework::teste::TesteComBanco<teste::BancoProduto> {
protected:
    void SetUp() override {
        sessao = std::make_unique<TSessaoProdutoFireDAC>(teste::BancoProduto::kDefinicao);
        regras = std::make_unique<TRegrasFichaProduto>(*sessao);
    }
    // The rules keep a reference to the session, so the session is created first. Declared in this
    // order, the members are destroyed in reverse and the rules go before the session they refer
    // to.
    std::unique_ptr<TSessaoProdutoFireDAC> sessao;
    std::unique_ptr<TRegrasFichaProduto> regras;
};

// Each row sets the fields in antes, runs one rule and compares the fields in depois; fields a row
// does not list are not checked. The rows passing false show that a rule leaves the record alone
// while the tab is merely preparing it.
TEST_F(FichaProdutoTest, FieldRulesAsATable) {
    using Valores = QVector<QPair<const char*, QVariant>>;
    // Amounts are written as text and converted when used. A QVariant() in depois means the field
    // must end up null, which is stricter than zero or empty.
    const struct {
        const char* nome;
        Valores antes;
        std::function<void(TRegrasFichaProduto&)> regra;
        Valores depois;
    } casos[] = {
        {"ANP do GLP",
         {{"PROD_IDUNIDADE", "CX"}, {"PROD_CODANP", "210203001"}, {"PROD_GAS_PGNN", "5"}},
         [](TRegrasFichaProduto& r) { r.ANPAlterado(true); },
         {{"PROD_TRIB_UNID", "KG"},
          {"PROD_GAS_PGLP", "100"},
          {"PROD_GAS_PGNN", "0"},
          {"PROD_GAS_PGNI", "0"},
          {"PROD_GAS_VPART", "0"}}},
        {"outro ANP",
         {{"PROD_IDUNIDADE", "CX"}, {"PROD_CODANP", "320101001"}, {"PROD_GAS_PGLP", "100"}},
         [](TRegrasFichaProduto& r) { r.ANPAlterado(true); },
         {{"PROD_TRIB_UNID", "CX"}, {"PROD_GAS_PGLP", "0"}}},
        {"ANP sem edição",
         {{"PROD_CODANP", "210203001"}},
         [](TRegrasFichaProduto& r) { r.ANPAlterado(false); },
         {{"PROD_GAS_PGLP", "0"}}},
        {"tipo de item 07",
         {{"PROD_IDSITTRIBUTARIA", "T"}, {"PROD_ICMS", "18"}, {"PROD_BASEICMS", "100"}},
         [](TRegrasFichaProduto& r) { r.TipoItemValidado("07"); },
         {{"PROD_IDSITTRIBUTARIA", "N"},
          {"PROD_IDCSTB", "90"},
          {"PROD_CSOSN", "900"},
          {"PROD_ICMS", "0"},
          {"PROD_BASEICMS", "0"}}},
        {"tipo de item 08",
         {{"PROD_IDSITTRIBUTARIA", "T"}},
         [](TRegrasFichaProduto& r) { r.TipoItemValidado("08"); },
         {{"PROD_IDSITTRIBUTARIA", "N"}, {"PROD_CSOSN", "900"}}},
        {"tipo de item 09",
         {{"PROD_IDSITTRIBUTARIA", "T"}},
         [](TRegrasFichaProduto& r) { r.TipoItemValidado("09"); },
         {{"PROD_IDSITTRIBUTARIA", "S"}, {"PROD_IDCSTB", "90"}, {"PROD_CSOSN", "900"}}},
        {"tipo de item 00 nada muda",
         {{"PROD_IDSITTRIBUTARIA", "T"}, {"PROD_ICMS", "18"}},
         [](TRegrasFichaProduto& r) { r.TipoItemValidado("00"); },
         {{"PROD_IDSITTRIBUTARIA", "T"}, {"PROD_ICMS", "18"}}},
        {"situação F",
         {{"PROD_IDSITTRIBUTARIA", "F"}, {"PROD_ICMS", "18"}, {"PROD_ICME", "18"}},
         [](TRegrasFichaProduto& r) { r.SituacaoAlterada(true); },
         {{"PROD_IDCSTB", "60"}, {"PROD_ICMS", "0"}, {"PROD_ICME", "0"}}},
        {"situação I",
         {{"PROD_IDSITTRIBUTARIA", "I"}},
         [](TRegrasFichaProduto& r) { r.SituacaoAlterada(true); },
         {{"PROD_IDCSTB", "40"}}},
        {"situação N",
         {{"PROD_IDSITTRIBUTARIA", "N"}, {"PROD_IDTIPOSERVICO", 101}},
         [](TRegrasFichaProduto& r) { r.SituacaoAlterada(true); },
         {{"PROD_IDCSTB", "41"}, {"PROD_IDTIPOSERVICO", QVariant()}}},
        {"situação T mantém o ICMS",
         {{"PROD_IDSITTRIBUTARIA", "T"}, {"PROD_IDCSTB", "60"}, {"PROD_ICMS", "18"}},
         [](TRegrasFichaProduto& r) { r.SituacaoAlterada(true); },
         {{"PROD_IDCSTB", "00"}, {"PROD_ICMS", "18"}}},
        {"serviço",
         {{"PROD_IDSITTRIBUTARIA", "S"}, {"PROD_CODNCM", "10.06.30.2.1"}},
         [](TRegrasFichaProduto& r) { r.SituacaoAlterada(true); },
         {{"PROD_CODNCM", "00"}, {"PROD_IDCSTB", "90"}}},
        {"situação sem edição",
         {{"PROD_IDSITTRIBUTARIA", "F"}, {"PROD_IDCSTB", "00"}},
         [](TRegrasFichaProduto& r) { r.SituacaoAlterada(false); },
         {{"PROD_IDCSTB", "00"}}},
        {"balança",
         {{"PROD_PESADO", "S"}, {"PROD_VALIDADE", 10}, {"PROD_RECEITA", "X"}},
         [](TRegrasFichaProduto& r) { r.BalancaAlterada(true); },
         {{"PROD_PESADO", "N"}, {"PROD_VALIDADE", QVariant()}, {"PROD_RECEITA", QVariant()}}},
        {"cópia do ICMS",
         {{"PROD_ICMS", "7"}, {"PROD_ICME", "18"}},
         [](TRegrasFichaProduto& r) { r.ICMSAlterado(true); },
         {{"PROD_ICME", "7"}}},
        {"produção própria num desmembrável",
         {{"PROD_DESMEMBRAVEL", "S"}, {"PROD_IPPT", "P"}},
         [](TRegrasFichaProduto& r) {
             // The returned text has to be checked inside the lambda, since depois can compare
             // fields alone. That PROD_IPPT falls from P to T is left to depois.
             EXPECT_EQ(r.ValidarProducaoPropria(), kProducaoDesmembravel);
         },
         {{"PROD_IPPT", "T"}}},
    };
    for (const auto& c : casos) {
        // Opening product 0 again gives each row a fresh record. The row "ANP sem edição" depends
        // on it: it expects PROD_GAS_PGLP to be 0 without setting it.
        sessao->Abrir(0);
        // The PROD_GAS fields and the three ICMS fields are stored as Currency, the rest as
        // written in the row. A new amount field must be added both to this condition and to the
        // matching one in the check below, or its value is handled as plain text.
        for (const auto& [campo, valor] : c.antes)
            sessao->DefinirValor(QString::fromLatin1(campo),
                                 QString::fromLatin1(campo).startsWith("PROD_GAS") ||
                                         QLatin1String(campo) == QLatin1String("PROD_ICMS") ||
                                         QLatin1String(campo) == QLatin1String("PROD_ICME") ||
                                         QLatin1String(campo) == QLatin1String("PROD_BASEICMS")
                                     ? QVariant::fromValue(M(valor))
                                     : valor);
        c.regra(*regras);
        for (const auto& [campo, esperado] : c.depois) {
            const QVariant v = sessao->Valor(QString::fromLatin1(campo));
            // Null is tested before the other branches because M() and toString() would both hide
            // it, the first as a default amount and the second as an empty text.
            if (esperado.isNull()) {
                EXPECT_TRUE(v.isNull()) << c.nome << " " << campo;
            } else if (QString::fromLatin1(campo).startsWith("PROD_GAS") ||
                       QLatin1String(campo) == QLatin1String("PROD_ICMS") ||
                       QLatin1String(campo) == QLatin1String("PROD_ICME") ||
                       QLatin1String(campo) == QLatin1String("PROD_BASEICMS")) {
                // Compared as amounts, so the number of decimals in the text does not matter: "7"
                // equals 7.00.
                EXPECT_EQ(M(v), M(esperado)) << c.nome << " " << campo;
            } else {
                // Blanks around the stored value are dropped; the expected text is taken exactly
                // as the row has it.
                EXPECT_EQ(v.toString().trimmed(), esperado.toString()) << c.nome << " " << campo;
            }
        }
    }
}

// The situations follow one another on the same open record, so the state returned must come from
// the current situation and keep nothing from the one before.
TEST_F(FichaProdutoTest, TaxSituationEnablesTheEditors) {
    sessao->Abrir(0);
    const struct {
        const char* situacao;
        // One flag covers three editors: with servico true the service type is enabled and NCM and
        // CFOP are disabled, and the reverse otherwise. ICMS needs its own flag, as S and T both
        // enable it while F and N do not.
        bool servico, icms;
    } casos[] = {{"S", true, true}, {"T", false, true}, {"F", false, false}, {"N", false, false}};
    for (const auto& c : casos) {
        sessao->DefinirValor("PROD_IDSITTRIBUTARIA", c.situacao);
        const TEstadoTributacao e = regras->SituacaoAlterada(true);
        EXPECT_EQ(e.TipoServicoHabilitado, c.servico) << c.situacao;
        EXPECT_EQ(e.NCMHabilitado, !c.servico) << c.situacao;
        EXPECT_EQ(e.CFOPHabilitado, !c.servico) << c.situacao;
        EXPECT_EQ(e.ICMSHabilitado, c.icms) << c.situacao;
    }
}

TEST_F(FichaProdutoTest, DuplicateDescriptionQuestionOrRefusal) {
    const int outro = banco_->InserirProduto("DESCRICAO REPETIDA");
    sessao->Abrir(0);
    // The message shows the code with at least five digits, padded with zeros: product 42 appears
    // as 00042.
    const QString codigo = QStringLiteral("%1").arg(outro, 5, 10, QLatin1Char('0'));
    // The company setting is changed while the session stays open, so the validation has to follow
    // its current value: N refuses a repeated description, S turns the refusal into a question.
    banco_->Exec("update TBEMPRESA set EMP_PERMPRODDESCREPETIDA = 'N'");
    // The blanks around the text must not make it count as a different description.
    TValidacaoDescricao d = regras->ValidarDescricao("  DESCRICAO REPETIDA ");
    EXPECT_EQ(d.Resultado, TValidacaoDescricao::TResultado::Recusada);
    // The text is spelled out instead of taken from the constant, so a change to the constant's
    // wording fails here.
    EXPECT_EQ(d.Mensagem,
              QString::fromUtf8("Descrição já cadastrada para o produto %1.").arg(codigo));
    banco_->Exec("update TBEMPRESA set EMP_PERMPRODDESCREPETIDA = 'S'");
    d = regras->ValidarDescricao("DESCRICAO REPETIDA");
    EXPECT_EQ(d.Resultado, TValidacaoDescricao::TResultado::Perguntar);
    EXPECT_EQ(d.Mensagem,
              QString::fromUtf8("Descrição já cadastrada para o produto %1. Deseja continuar?")
                  .arg(codigo));
    // With the setting back at N a repeated description would be refused, so both acceptances
    // below come from the description itself.
    banco_->Exec("update TBEMPRESA set EMP_PERMPRODDESCREPETIDA = 'N'");
    EXPECT_EQ(regras->ValidarDescricao("DESCRICAO NOVA").Resultado,
              TValidacaoDescricao::TResultado::Aceita);
    // The product itself does not count.
    sessao->Abrir(outro);
    EXPECT_EQ(regras->ValidarDescricao("DESCRICAO REPETIDA").Resultado,
              TValidacaoDescricao::TResultado::Aceita);
}

// A grade row may be removed when its entries equal its exits. Size P has 3 - 3 = 0 and may go;
// size M has 3 - 2 = 1 and is refused.
TEST_F(FichaProdutoTest, GradeRemovalNeedsNoBalance) {
    const int p = banco_->InserirProduto("COM GRADE");
    banco_->Exec(
        "insert into TB_PRODUTO_GRADE (ID_PRODUTO, COR, TAMANHO, QT_ENTRADAS, QT_SAIDAS) values "
        "(:P, 'AZUL', 'P', 3, 3)",
        {p});
    banco_->Exec(
        "insert into TB_PRODUTO_GRADE (ID_PRODUTO, COR, TAMANHO, QT_ENTRADAS, QT_SAIDAS) values "
        "(:P, 'AZUL', 'M', 3, 2)",
        {p});
    sessao->Abrir(p);
    auto& g = sessao->ObterDetalhe(TDetalheProduto::dpGrade);
    ASSERT_EQ(g.RowCount(), 2);
    for (int r = 0; r < 2; ++r) {
        // The expectation is worked out from the row just read, so the test does not depend on the
        // order in which the two sizes are loaded.
        const bool semSaldo = M(g.Value(r, "QT_ENTRADAS")) == M(g.Value(r, "QT_SAIDAS"));
        EXPECT_EQ(regras->ValidarRemocaoGrade(r), semSaldo ? QString() : kGradeComSaldo);
    }
    // The first colour of a product with stock is refused; once a row exists, any colour.
    EXPECT_TRUE(regras->ValidarCorGrade(5).isEmpty());
    // Product 0 has no grade rows, so the stock passed in now decides: 5 is refused and 0
    // accepted.
    sessao->Abrir(0);
    EXPECT_EQ(regras->ValidarCorGrade(5), kGradeComEstoque);
    EXPECT_TRUE(regras->ValidarCorGrade(0).isEmpty());
}

TEST_F(FichaProdutoTest, RecipeTotalBecomesThePurchaseValueOfAnEditedProduct) {
    const int insumo = banco_->InserirProduto("INSUMO");
    banco_->Exec("update TBPRODUTO set PROD_VLRCOMPRA = 1234.5 where PROD_IDPRODUTO = :C",
                 {insumo});
    const int p = banco_->InserirProduto("PRODUZIDO");
    platform::db::MemoryTable componentes;
    // The session looks components up in a table normally filled by the lookup lists; here it is
    // built by hand with four fields. The values appended below must follow this field order.
    for (const char* f :
         {"PROD_IDPRODUTO", "PROD_IDUNIDADE", "PROD_VLRCOMPRA", "PROD_VLRUNITARIO"}) {
        platform::db::MemoryField campo;
        campo.name = QString::fromLatin1(f);
        componentes.AddField(campo);
    }
    componentes.Open();
    // The purchase value (1234.50) and the unit value (2000) differ on purpose of the check: a
    // total taken from the wrong column would not match.
    componentes.Append({insumo, "UN", QVariant::fromValue(*Currency::Parse("1234.50")),
                        QVariant::fromValue(*Currency::Parse("2000"))});
    sessao->ConfigurarProdutosComponentes(&componentes);
    sessao->Abrir(p);
    EXPECT_FALSE(regras->AplicarTotalReceita(true)) << "no recipe row";
    const int r = sessao->NovaLinha(TDetalheProduto::dpReceita);
    // ID_PRODUTO is the one field written by the test. Whatever else the row needs to total
    // 1234.50 has to come from the new row and from this write.
    sessao->DefinirValorDetalhe(TDetalheProduto::dpReceita, r, "ID_PRODUTO", insumo);
    EXPECT_EQ(regras->TotalReceita(), *Currency::Parse("1234.50"));
    // The recipe now has a row and a total, so the false result can come from the argument alone.
    // This call must precede the one with true, which changes PROD_VLRCOMPRA.
    EXPECT_FALSE(regras->AplicarTotalReceita(false)) << "a new product keeps its value";
    EXPECT_TRUE(regras->AplicarTotalReceita(true));
    EXPECT_EQ(M(sessao->Valor("PROD_VLRCOMPRA")), *Currency::Parse("1234.50"));
}

TEST_F(FichaProdutoTest, LookupListsAndComponents) {
    platform::db::MemoryTable tabelas[kQuantidadeSeletoresProduto];
    QVector<TFonteSeletorProduto> fontes;
    // The position in fontes decides which list a table receives, so the names and tables are
    // added in the order of kNomesSeletoresProduto. The entries hold pointers, which is why the
    // loaded rows are read from tabelas.
    for (int i = 0; i < kQuantidadeSeletoresProduto; ++i)
        fontes.append({kNomesSeletoresProduto[i], &tabelas[i]});
    const int kit = banco_->InserirProduto("COMPONENTE DO KIT");
    const int p = banco_->InserirProduto("KIT");
    banco_->Exec("insert into TB_PRODUTO_KIT (ID_PRODUTO, ID_PRODUTO_KIT) values (:P, :K)",
                 {p, kit});
    {
        // The connection ends with this block and the tables are read afterwards, so the lists
        // must keep their rows without it.
        platform::db::Connection c(banco_->Params());
        CarregarSeletoresProduto(c, p, fontes);
    }
    for (int i = 0; i < kQuantidadeSeletoresProduto; ++i) {
        EXPECT_TRUE(tabelas[i].Active()) << kNomesSeletoresProduto[i].toStdString();
        if (tabelas[i].FieldCount() > 0) {
            EXPECT_TRUE(tabelas[i].FieldDef(0).readOnly);
        }
    }
    // List 5 is filtered by the product passed as Ficha, so it holds the single component inserted
    // for that kit. The counts further down start from this row.
    ASSERT_EQ(tabelas[5].RecordCount(), 1) << "the kit's component";
    EXPECT_EQ(tabelas[5].ValueAt(0, 0).toInt(), kit);
    EXPECT_GE(tabelas[7].RecordCount(), 5) << "the tax situations";

    // The wrong number of sources.
    fontes.removeLast();
    // Nineteen sources remain. The call must raise EArgumentException; returning normally reaches
    // ADD_FAILURE.
    platform::db::Connection c(banco_->Params());
    try {
        CarregarSeletoresProduto(c, p, fontes);
        ADD_FAILURE();
    } catch (const framework::EArgumentException& e) {
        EXPECT_EQ(e.Mensagem(), kFontesIncorretas);
    }

    // A component: only an active product; an input must also be produced by others.
    const int inativo = banco_->InserirProduto("INATIVO", "N", "N");
    const int proprio = banco_->InserirProduto("PROPRIO");
    banco_->Exec("update TBPRODUTO set PROD_IPPT = 'P' where PROD_IDPRODUTO = :C", {proprio});
    const int terceiros = banco_->InserirProduto("DE TERCEIROS");
    banco_->Exec("update TBPRODUTO set PROD_IPPT = 'T' where PROD_IDPRODUTO = :C", {terceiros});
    const auto def = teste::BancoProduto::kDefinicao;
    // List 5 starts with one row. The inactive product is refused; PROPRIO is refused as an input
    // because its PROD_IPPT is P, then accepted as a plain component, giving two rows. DE
    // TERCEIROS is accepted as an input, giving three.
    EXPECT_FALSE(IncluirComponenteProduto(def, inativo, tabelas[5], false, tabelas[14]));
    EXPECT_FALSE(IncluirComponenteProduto(def, proprio, tabelas[5], true, tabelas[14]));
    EXPECT_TRUE(IncluirComponenteProduto(def, proprio, tabelas[5], false, tabelas[14]));
    EXPECT_TRUE(IncluirComponenteProduto(def, terceiros, tabelas[5], true, tabelas[14]));
    // Repeating the call still returns true but adds nothing: true means the component is valid,
    // not that a row was inserted.
    EXPECT_TRUE(IncluirComponenteProduto(def, terceiros, tabelas[5], true, tabelas[14]));
    EXPECT_EQ(tabelas[5].RecordCount(), 3) << "kit, own and third-party components, once each";
    // PROPRIO was accepted with Terceiros false, which leaves the inputs alone, so the one row
    // here is DE TERCEIROS.
    ASSERT_EQ(tabelas[14].RecordCount(), 1);
    EXPECT_EQ(tabelas[14].Value("PRODUCAO").toString().trimmed(), "Terceiros");
}

TEST(FichaProdutoSeletorTest, AListThatCannotBeReadNamesItsSource) {
    // This test drops procedures and a table, so it works on a database object of its own instead
    // of the fixture's.
    teste::BancoProduto banco;
    {
        // The procedures that read the table go first, so that it can be dropped.
        platform::db::Connection c(banco.Params());
        platform::db::Query q(c);
        // In Firebird's RDB$DEPENDENCIES, dependent type 5 is a procedure. A procedure has a row
        // for each column it uses, hence distinct, and the names are padded with blanks, hence
        // trim.
        q.Open(
            QStringLiteral("select distinct trim(RDB$DEPENDENT_NAME) from RDB$DEPENDENCIES "
                           "where RDB$DEPENDED_ON_NAME = 'TB_CODIGO_ANP' and "
                           "RDB$DEPENDENT_TYPE = 5"));
        // The names are collected and the query closed before anything is dropped, so the cursor
        // is not open over the dependencies while the drops change them.
        QStringList procedimentos;
        for (; !q.Eof(); q.Next()) {
            procedimentos << q.Fields(0).AsString();
        }
        q.Close();
        for (const QString& p : procedimentos) {
            c.ExecSQL(QStringLiteral("drop procedure %1").arg(p));
        }
    }
    banco.Exec("drop table TB_CODIGO_ANP");
    platform::db::MemoryTable tabelas[kQuantidadeSeletoresProduto];
    QVector<TFonteSeletorProduto> fontes;
    for (int i = 0; i < kQuantidadeSeletoresProduto; ++i)
        fontes.append({kNomesSeletoresProduto[i], &tabelas[i]});
    platform::db::Connection c(banco.Params());
    try {
        CarregarSeletoresProduto(c, 0, fontes);
        ADD_FAILURE();
    } catch (const platform::db::DbError& e) {
        // Just the start is compared, since what follows the list's name is the database's own
        // error text.
        EXPECT_TRUE(e.Mensagem().startsWith("Falha ao carregar o seletor dsLocalCodigoANP. "))
            << e.Mensagem().toStdString();
    }
}

TEST_F(FichaProdutoTest, GtinStatusIsWrittenOnItsOwn) {
    const int p = banco_->InserirProduto("GTIN");
    // Set to S first so that the change to N made by the GTIN write can be seen.
    banco_->Exec("update TBPRODUTO set PROD_SINCRONIZADO = 'S' where PROD_IDPRODUTO = :C", {p});
    GravarStatusGtinProduto(teste::BancoProduto::kDefinicao, p, true);
    EXPECT_EQ(banco_->Coluna(p, "PROD_VALIDOU_GTIN").toString(), "S");
    EXPECT_EQ(banco_->Coluna(p, "PROD_SINCRONIZADO").toString(), "N");
    TModuloGTINProduto modulo(teste::BancoProduto::kDefinicao);
    // The module's method must reach the same column: the flag was S from the call above and has
    // to become N.
    modulo.AtualizarStatusGtinProduto(p, false);
    EXPECT_EQ(banco_->Coluna(p, "PROD_VALIDOU_GTIN").toString(), "N");
    try {
        modulo.ConfigurarConsultaGTIN();
        ADD_FAILURE();
    } catch (const platform::db::DbError& e) {
        EXPECT_EQ(e.Mensagem(), kConsultaGTINIndisponivel);
    }
}

}  // namespace
}  // namespace products

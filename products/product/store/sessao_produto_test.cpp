/*
 * Exercises the product session against a test database: fill a sheet, save it, then compare the
 * message, the session's rows and the rows actually stored. The fixture gives each test its own
 * session, while banco_ reaches the same database beside it, to prepare data, play the part of
 * another user or read back what a save left. The tests run from opening and cloning through
 * validation, concurrency and lookups. The last one needs a database server, because it cuts the
 * network link during a commit to see how a lost answer is reported.
 */
#include "products/product/store/sessao_produto.h"

#include "framework/cadastro/store/conflito_gravacao.h"

#include "framework/testing/banco_suite_teste.h"
#include "platform/base/erro.h"
#include "platform/db/connection.h"
#include "platform/db/memory_table.h"
#include "platform/db/write_transaction.h"
#include "products/product/testing/banco_produto_teste.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>

namespace products {
namespace {

using framework::TConfirmacaoCadastro;
using platform::base::Currency;
using D = TDetalheProduto;
using R = TConfirmacaoCadastro;
using namespace mensagens_sessao_produto;

// The text must be a well-formed amount, because the parse result is dereferenced without a test.
QVariant C(const char* t) {
    return QVariant::fromValue(*Currency::Parse(QString::fromLatin1(t)));
}

// The text of the error the action raises (empty when it raises none).
QString Erro(const std::function<void()>& acao) {
    try {
        acao();
    } catch (const platform::base::EErro& e) {
        return e.Mensagem();
    }
    // Reached only when the action raised nothing, so a case that expects an empty text is
    // asserting success. An exception of another type is not caught here and fails the test.
    return {};
}

// Holds one session per test and the message of its last save. Checks that go through banco_ look
// at the database itself, so they do not depend on the rows the session keeps cached.
class SessaoProdutoTest : public framework::teste::TesteComBanco<teste::BancoProduto> {
protected:
    void SetUp() override {
        sessao = std::make_unique<TSessaoProdutoFireDAC>(teste::BancoProduto::kDefinicao);
    }

    // A new product with what the save requires.
    void NovoCompleto(const QString& descricao) {
        // Opening code 0 gives a new record and drops what the session held, which lets a test
        // call this again after a refused save.
        sessao->Abrir(0);
        sessao->DefinirValor("PROD_DESCRICAO", descricao);
        sessao->DefinirValor("PROD_IDDEPARTAMENTO", 1);
        sessao->DefinirValor("PROD_IDSECAO", 1);
        sessao->DefinirValor("PROD_IDMARCA", 1);
        sessao->DefinirValor("PROD_CODNCM", "1006.30.21");
        // Later tests count on these two prices: 100 comes back as the cost with taxes, and 200 as
        // the previous sale price after a price change.
        sessao->DefinirValor("PROD_VLRCOMPRA", C("100"));
        sessao->DefinirValor("PROD_VLRUNITARIO", C("200"));
    }
    // Returns the product's code whatever the result, because a new product that is refused may
    // already have taken one and the caller then looks for it in the database. A mismatch is
    // recorded without stopping the test, and the message is kept for the caller to compare.
    int Gravar(R esperado = R::ccConfirmada) {
        QString msg;
        const R r = sessao->Gravar(msg);
        EXPECT_EQ(r, esperado) << msg.toStdString();
        ultimaMensagem = msg;
        return sessao->Valor("PROD_IDPRODUTO").toInt();
    }
    qint64 Contar(const QString& tabela, const QString& link, int codigo) {
        // Table and column names cannot be bound as parameters, so they are placed in the
        // statement's text; only the code is bound.
        return banco_
            ->Scalar(QStringLiteral("select count(*) from %1 where %2 = :C").arg(tabela, link),
                     {codigo})
            .toLongLong();
    }

    std::unique_ptr<TSessaoProdutoFireDAC> sessao;
    QString ultimaMensagem;
};

TEST_F(SessaoProdutoTest, ANewRecordHasTheTableDefaultsAndNoDetail) {
    sessao->Abrir(0);
    const struct {
        const char* coluna;
        QVariant valor;
    } casos[] = {{"PROD_ATIVO", "S"},
                 {"PROD_SINCRONIZADO", "N"},
                 {"PROD_IDUNIDADE", "UN"},
                 {"PROD_VLRMARGEM", C("0.01")},
                 {"PROD_VLRCOMPRA", C("0.01")},
                 {"PROD_VLRUNITARIO", C("0")},
                 {"PROD_ICME", C("12")},
                 {"PROD_ICMS", C("12")},
                 {"PROD_BASEICMS", C("100")},
                 {"PROD_CFOP", 5102},
                 {"PROD_CFOP_DEVOLUCAO", 5102},
                 {"PROD_IPPT", "T"},
                 {"PROD_COMISSAO", "S"},
                 {"CCLASSTRIB", "000001"},
                 {"PROD_IDCSTB", "00"},
                 {"PROD_IDSITTRIBUTARIA", "T"},
                 {"PROD_REGULAR_DISTRESSED", "R"},
                 {"PROD_TPIPI", "P"},
                 {"PROD_VALIDOU_GTIN", "N"},
                 {"PROD_IDPRODUTO", QVariant()}};
    // The comparison is made on stored values, so one loop can check texts, numbers, amounts and
    // the null code of a product that has not been posted yet.
    for (const auto& c : casos)
        EXPECT_TRUE(platform::db::SameStoredValue(sessao->Valor(c.coluna), c.valor))
            << c.coluna << " = " << sessao->Valor(c.coluna).toString().toStdString();
    EXPECT_TRUE(sessao->EmInclusao());
    // The detail types are numbered from 0 without gaps, so an index below kDetalhesProduto
    // converts straight to one of them.
    for (int i = 0; i < kDetalhesProduto; ++i)
        EXPECT_EQ(sessao->ObterDetalhe(D(i)).RowCount(), 0) << i;
    const TResultadoFormacaoPreco f = sessao->FormacaoPreco();
    // Raw amounts count ten-thousandths: 100 raw is 0.0100, the default purchase value with no tax
    // added.
    EXPECT_EQ(f.CustoMaisImpostos, Currency::FromRaw(100)) << "0.01 of purchase value";
}

TEST_F(SessaoProdutoTest, OpeningAMissingProductOrCloningWronglyIsRefused) {
    EXPECT_EQ(Erro([&] { sessao->Abrir(4242); }), kNaoLocalizado.arg(4242));
    NovoCompleto("ORIGEM");
    const int origem = Gravar();
    // Three refusals: a stored product is open instead of a new sheet, the source code is 0, and
    // the source does not exist. Only the last one names the code it looked for.
    for (const auto& [abrir, clonar, texto] :
         {std::tuple{origem, origem, kAbraFichaNova}, std::tuple{0, 0, kAbraFichaNova},
          std::tuple{0, 999999, kOrigemNaoLocalizada.arg(999999)}}) {
        sessao->Abrir(abrir);
        EXPECT_EQ(Erro([&] { sessao->Clonar(clonar); }), texto);
    }
}

TEST_F(SessaoProdutoTest, TheCloneCopiesItsColumnsAndNoDetail) {
    // Pins the length of the list, so that adding or removing a cloned column makes whoever does
    // it revisit this test. ASSERT stops here, since the comparisons below would mean little with
    // another list.
    ASSERT_EQ(kColunasCloneProduto.size(), 63);
    NovoCompleto("ORIGEM DO CLONE");
    sessao->DefinirValor("PROD_CEST", "01.001.00");
    sessao->DefinirValor("PROD_IDTIPOSERVICO", QVariant());
    sessao->DefinirValor("PROD_PERMITE_KIT", "S");
    sessao->DefinirValor("PROD_CODLIVRE", "LIVRE");
    sessao->DefinirValor("PROD_UTILIZA3DECIMAIS", "S");  // not cloned
    sessao->DefinirValor("PROD_ESTMINIMO", C("5"));      // not cloned
    // The returned index addresses the new row in the calls that follow. Adding a row to a new
    // product also posts the master, so the code exists before the save.
    int r = sessao->NovaLinha(D::dpCodigoBarras);
    sessao->DefinirValorDetalhe(D::dpCodigoBarras, r, "EAN_CODEAN", "7891000315507");
    r = sessao->NovaLinha(D::dpReferencia);
    sessao->DefinirValorDetalhe(D::dpReferencia, r, "REFERENCIA", "REF-1");
    // A grade row is left with its defaults alone, which is enough for it to be saved.
    sessao->NovaLinha(D::dpGrade);
    const int origem = Gravar();

    sessao->Abrir(0);
    sessao->Clonar(origem);
    // Compares the source as stored with the clone still in memory, so a column that the copy
    // skipped shows up by name.
    for (const QString& coluna : kColunasCloneProduto)
        EXPECT_TRUE(
            platform::db::SameStoredValue(banco_->Coluna(origem, coluna), sessao->Valor(coluna)))
            << coluna.toStdString();
    // What is outside the list keeps a new record's value: no description, the three-decimals flag
    // back at N, and a minimum stock of zero although the source has 5.
    EXPECT_TRUE(sessao->Valor("PROD_DESCRICAO").isNull());
    EXPECT_EQ(sessao->Valor("PROD_UTILIZA3DECIMAIS").toString(), "N");
    EXPECT_EQ(sessao->Valor("PROD_ESTMINIMO").value<Currency>(), Currency());
    EXPECT_EQ(sessao->Valor("PROD_DTCADASTRO").toDateTime(),
              QDateTime(QDate::currentDate(), QTime(0, 0)));
    EXPECT_EQ(sessao->Valor("PROD_VLUNITARIO_ANT").value<Currency>(), Currency());
    for (int i = 0; i < kDetalhesProduto; ++i)
        EXPECT_EQ(sessao->ObterDetalhe(D(i)).RowCount(), 0) << i;
}

TEST_F(SessaoProdutoTest, ASaveWritesTheMasterAndEightDetailsInOneVerifiedTransaction) {
    // The component is created as one that accepts fractions, because it is used below with
    // quantities 1.5 and 0.25. The split member needs no such flag for a quantity of 2.
    const int componente = banco_->InserirProduto("COMPONENTE", "S");
    const int membro = banco_->InserirProduto("MEMBRO");
    NovoCompleto("PRODUTO COMPLETO");
    // These three flags must be on for the kit, recipe and split rows to survive the save, which
    // deletes them when the matching flag is off, as the end of this test shows.
    sessao->DefinirValor("PROD_PERMITE_KIT", "S");
    sessao->DefinirValor("PROD_IPPT", "P");
    sessao->DefinirValor("PROD_DESMEMBRAVEL", "S");
    // The line break inside the text has to come back unchanged, or the check that re-reads the
    // row would refuse the save.
    sessao->DefinirValor("PROD_OBSERVACAO", "linha 1\r\nlinha 2");
    const struct {
        D tipo;
        QList<QPair<const char*, QVariant>> valores;
    } linhas[] = {
        {D::dpCodigoBarras, {{"EAN_CODEAN", "7891000315507"}, {"EAN_MULTIPLICADOR", 6}}},
        {D::dpCodigoFornecedor, {{"PRCF_IDFORNECEDOR", 7}, {"PRCF_CODIGO", "F-77"}}},
        {D::dpReferencia, {{"REFERENCIA", "REF-A"}}},
        {D::dpGrade, {{"COR", "AZUL"}, {"TAMANHO", "M"}}},
        {D::dpKit, {{"ID_PRODUTO_KIT", componente}, {"QUANTIDADE", C("1.5")}}},
        {D::dpReceita, {{"ID_PRODUTO", componente}, {"QUANTIDADE", C("0.25")}}},
        {D::dpDesmembramento, {{"ID_PRODUTO", membro}, {"QUANTIDADE", C("2")}}},
        {D::dpFoto, {{"IMAGEM", QByteArray("\x89PNG\0\x01\x02", 7)}}},
    };
    for (const auto& l : linhas) {
        const int r = sessao->NovaLinha(l.tipo);
        for (const auto& [campo, valor] : l.valores)
            sessao->DefinirValorDetalhe(l.tipo, r, campo, valor);
        // Runs the row's own checks right after it is filled in, as leaving the row would; the
        // save repeats them.
        sessao->PostarLinha(l.tipo, r);
    }
    const int codigo = Gravar();
    EXPECT_GE(codigo, 10000) << "a product not weighed takes its code from the normal generator";
    for (int i = 0; i < kDetalhesProduto; ++i) {
        // Four tables have a link column of their own and the other four use ID_PRODUTO. In the
        // recipe and split tables ID_PRODUTO is the component, so counting by it would search for
        // the new product in the wrong role and find nothing.
        const QString tabela = TSessaoProdutoFireDAC::TabelaDetalhe(D(i));
        const QString link = i == int(D::dpCodigoBarras)       ? "EAN_IDPRODUTO"
                             : i == int(D::dpCodigoFornecedor) ? "PRCF_IDPRODUTO"
                             : i == int(D::dpReceita)          ? "ID_PRODUTO_RECEITA"
                             : i == int(D::dpDesmembramento)   ? "ID_PRODUTO_DESMEMBRAVEL_RECEITA"
                                                               : "ID_PRODUTO";
        EXPECT_EQ(Contar(tabela, link, codigo), 1) << tabela.toStdString();
    }
    // The database gives the grade its key during the insert, and the session must hold it without
    // being reopened.
    const QVariant grade = sessao->ObterDetalhe(D::dpGrade).Value(0, "ID_GRADE");
    EXPECT_FALSE(grade.isNull()) << "the grade key is read back from the insert";
    EXPECT_EQ(
        banco_->Scalar("select ID_GRADE from TB_PRODUTO_GRADE where ID_PRODUTO = :P", {codigo})
            .toLongLong(),
        grade.toLongLong());
    // The length 7 is passed explicitly because the fifth byte is zero; without it the array would
    // end after four bytes. Comparing the whole content shows that the picture is not cut at that
    // byte.
    EXPECT_EQ(banco_->Scalar("select IMAGEM from TB_PRODUTO_IMAGEM where ID_PRODUTO = :P", {codigo})
                  .toByteArray(),
              QByteArray("\x89PNG\0\x01\x02", 7));
    // The expected figure is the purchase value of 100 with no taxes added, not the sale price of
    // 200.
    EXPECT_EQ(banco_->Coluna(codigo, "PROD_VLRUNITARIO_MAIS_IMPOSTOS").value<Currency>(),
              Currency::FromInt(100));
    EXPECT_EQ(banco_->Coluna(codigo, "PROD_SINCRONIZADO").toString(), "N");

    // Saved again unchanged, and reopened: the same rows, nothing refused.
    Gravar();
    sessao->Abrir(codigo);
    Gravar();
    // The clean-up of the kit, recipe and split rows follows the flags.
    sessao->DefinirValor("PROD_PERMITE_KIT", "N");
    sessao->DefinirValor("PROD_IPPT", "T");
    sessao->DefinirValor("PROD_DESMEMBRAVEL", "N");
    Gravar();
    EXPECT_EQ(Contar("TB_PRODUTO_KIT", "ID_PRODUTO", codigo), 0);
    EXPECT_EQ(Contar("TB_PRODUTO_RECEITA", "ID_PRODUTO_RECEITA", codigo), 0);
    EXPECT_EQ(Contar("TB_PRODUTO_DESMEMBRAVEL_RECEITA", "ID_PRODUTO_DESMEMBRAVEL_RECEITA", codigo),
              0);
    // Clearing the flags removes only the rows that depend on them; the barcode stays.
    EXPECT_EQ(Contar("TBEAN", "EAN_IDPRODUTO", codigo), 1);
}

TEST_F(SessaoProdutoTest, TheSituationDecidesTheICMSRatesAndTheServiceType) {
    NovoCompleto("ISENTO");
    sessao->DefinirValor("PROD_IDSITTRIBUTARIA", "I");
    sessao->DefinirValor("PROD_IDTIPOSERVICO", 105);
    const int codigo = Gravar();
    // A new record starts with both rates at 12, so zero here proves that the save cleared them
    // for this situation. The service type 105 entered above is dropped in the same way, because
    // the product is not a service.
    EXPECT_EQ(banco_->Coluna(codigo, "PROD_ICME").value<Currency>(), Currency());
    EXPECT_EQ(banco_->Coluna(codigo, "PROD_ICMS").value<Currency>(), Currency());
    EXPECT_TRUE(banco_->Coluna(codigo, "PROD_IDTIPOSERVICO").isNull());
    // A service without a type is refused, naming what is missing.
    NovoCompleto("SERVICO");
    sessao->DefinirValor("PROD_IDSITTRIBUTARIA", "S");
    Gravar(R::ccRejeitada);
    EXPECT_EQ(ultimaMensagem, QStringLiteral("Informe o tipo de serviço."));
    // The refused save left the sheet as it was, so filling in the missing type is enough to save
    // again.
    sessao->DefinirValor("PROD_IDTIPOSERVICO", 105);
    const int servico = Gravar();
    EXPECT_EQ(banco_->Coluna(servico, "PROD_IDTIPOSERVICO").toInt(), 105);
    // Missing data: every item, one per line, nothing written.
    NovoCompleto("");
    sessao->DefinirValor("PROD_IDMARCA", QVariant());
    // Only the COFINS code is changed, which makes it differ from the PIS code. With the empty
    // description and the missing brand that gives three messages, joined in this order by line
    // breaks.
    sessao->DefinirValor("PROD_CFG_COFINS", 2);
    Gravar(R::ccRejeitada);
    EXPECT_EQ(ultimaMensagem,
              QStringLiteral("Informe a descrição do produto.\r\nInforme a marca.\r\n"
                             "O CST de PIS deve ser igual ao CST de COFINS."));
}

TEST_F(SessaoProdutoTest, AScaleProductTakesItsCodeFromTheScaleGenerator) {
    NovoCompleto("BALANCA");
    sessao->DefinirValor("PROD_BALANCA", "S");
    const int codigo = Gravar();
    // Scale codes run from 1 to 9999 and the normal generator gives 10000 or more, so the range
    // alone tells which generator was used.
    EXPECT_GE(codigo, 1);
    EXPECT_LE(codigo, 9999);
    // A detail row inserted before the flag was set took the code already.
    NovoCompleto("BALANCA TARDE");
    sessao->NovaLinha(D::dpReferencia);
    sessao->DefinirValorDetalhe(D::dpReferencia, 0, "REFERENCIA", "R");
    sessao->DefinirValor("PROD_BALANCA", "S");
    EXPECT_GE(Gravar(), 10000);
}

// Test-only triggers that make the database keep something other than what was sent.
TEST_F(SessaoProdutoTest, EachVerificationTextComesFromWhatTheDatabaseKept) {
    // Each trigger leads to a different text. REF stored as REFX keeps the count at one but the
    // row is not found. The second adds ZREF, so two rows exist where one was sent, and its test
    // for Z keeps it from firing on its own insert without end. The third replaces LIVRE with
    // OUTRO. The picture changes from abc to abd, equal in length, so only a comparison of content
    // can notice.
    const struct {
        const char* nome;
        const char* gatilho;
        QString texto;
    } casos[] = {
        {"TST_REF_MUDA",
         "create trigger TST_REF_MUDA for TB_PRODUTO_REFERENCIA before insert as begin "
         "new.REFERENCIA = new.REFERENCIA || 'X'; end",
         kRegistroNaoLocalizado.arg("TB_PRODUTO_REFERENCIA")},
        {"TST_REF_DUPLICA",
         "create trigger TST_REF_DUPLICA for TB_PRODUTO_REFERENCIA after insert as begin "
         "if (new.REFERENCIA not starting with 'Z') then insert into TB_PRODUTO_REFERENCIA "
         "(ID_PRODUTO, REFERENCIA) values (new.ID_PRODUTO, 'Z' || new.REFERENCIA); end",
         kQuantidadeDiverge.arg("TB_PRODUTO_REFERENCIA")},
        {"TST_PROD_VALOR",
         "create trigger TST_PROD_VALOR for TBPRODUTO before insert as begin "
         "new.PROD_CODLIVRE = 'OUTRO'; end",
         kValorDiverge.arg("PROD_CODLIVRE", "TBPRODUTO")},
        {"TST_FOTO",
         "create trigger TST_FOTO for TB_PRODUTO_IMAGEM before insert as begin "
         "new.IMAGEM = 'abd'; end",
         kValorDiverge.arg("IMAGEM", "TB_PRODUTO_IMAGEM")},
    };
    for (const auto& c : casos) {
        banco_->Exec(c.gatilho);
        NovoCompleto(QStringLiteral("VERIFICA %1").arg(c.nome));
        sessao->DefinirValor("PROD_CODLIVRE", "LIVRE");
        int r = sessao->NovaLinha(D::dpReferencia);
        sessao->DefinirValorDetalhe(D::dpReferencia, r, "REFERENCIA", "REF");
        r = sessao->NovaLinha(D::dpFoto);
        sessao->DefinirValorDetalhe(D::dpFoto, r, "IMAGEM", QByteArray("abc"));
        const int codigo = Gravar(R::ccRejeitada);
        EXPECT_EQ(ultimaMensagem, c.texto) << c.nome;
        // The trigger must go before the second save below, which would otherwise be refused for
        // the same reason, and before the next case, which expects its own text.
        banco_->Exec(QStringLiteral("drop trigger %1").arg(c.nome));
        EXPECT_EQ(
            banco_->Scalar("select count(*) from TBPRODUTO where PROD_IDPRODUTO = :C", {codigo})
                .toInt(),
            0)
            << "nothing written";
        // The pending changes are kept: the same product saves once the database behaves.
        EXPECT_EQ(Gravar(), codigo) << c.nome << ": a rejected new product keeps its code";
        // One row, not two: the refused attempt left nothing behind and the repeated save wrote
        // the reference once.
        EXPECT_EQ(Contar("TB_PRODUTO_REFERENCIA", "ID_PRODUTO", codigo), 1);
    }
}

TEST_F(SessaoProdutoTest, TheActivationChangeWritesOnlyTwoColumns) {
    NovoCompleto("ATIVACAO");
    const int codigo = Gravar();
    // The flag is set to S behind the session's back because a new product is saved with N;
    // without this the later check for N would pass even if the save never wrote it.
    banco_->Exec("update TBPRODUTO set PROD_SINCRONIZADO = 'S' where PROD_IDPRODUTO = :C",
                 {codigo});
    TSessaoProdutoFireDAC s(teste::BancoProduto::kDefinicao);
    s.Abrir(codigo);
    // Another session changes the description meanwhile: only the changed columns are
    // written, but the condition still compares every column read.
    s.DefinirAtivo(false);
    EXPECT_TRUE(s.AlterandoStatus());
    QString msg;
    EXPECT_EQ(s.Gravar(msg), R::ccConfirmada) << msg.toStdString();
    EXPECT_EQ(banco_->Coluna(codigo, "PROD_ATIVO").toString(), "N");
    EXPECT_EQ(banco_->Coluna(codigo, "PROD_SINCRONIZADO").toString(), "N");
    s.Abrir(codigo);
    EXPECT_FALSE(s.AlterandoStatus()) << "opening resets the activation-only mode";
    s.DefinirAtivo(true);
    // The description is not among the columns an activation writes, yet changing it here must
    // refuse the save, since it no longer holds what this session read.
    banco_->Exec("update TBPRODUTO set PROD_DESCRICAO = 'MUDOU' where PROD_IDPRODUTO = :C",
                 {codigo});
    EXPECT_EQ(s.Gravar(msg), R::ccRejeitada);
    // The message carries the description this session read, ATIVACAO, and not the MUDOU that is
    // now stored.
    EXPECT_EQ(msg, framework::MensagemConflitoGravacao("ATIVACAO"));
    EXPECT_EQ(banco_->Coluna(codigo, "PROD_ATIVO").toString(), "N");
    // No stored product loaded.
    s.Abrir(0);
    // A new record has no stored row to activate, so the call itself raises the error and no save
    // is needed to see it.
    EXPECT_EQ(Erro([&] { s.DefinirAtivo(true); }), kSelecioneCadastrado);
}

TEST_F(SessaoProdutoTest, ARowChangedInAnotherSessionRefusesTheSave) {
    NovoCompleto("CONCORRENTE");
    int r = sessao->NovaLinha(D::dpCodigoBarras);
    sessao->DefinirValorDetalhe(D::dpCodigoBarras, r, "EAN_CODEAN", "7891000053508");
    const int codigo = Gravar();
    const struct {
        const char* nome;
        const char* sql;
    } casos[] = {
        {"Mestre", "update TBPRODUTO set PROD_VLRMARGEM = 99 where PROD_IDPRODUTO = :C"},
        {"CodigoBarras", "update TBEAN set EAN_MULTIPLICADOR = 3 where EAN_IDPRODUTO = :C"},
    };
    for (const auto& c : casos) {
        // Reopening reads the rows as they are now, so the margin changed by the first case cannot
        // cause the refusal in the second.
        sessao->Abrir(codigo);
        banco_->Exec(c.sql, {codigo});
        // Both the master and the barcode row are edited, so that each has an update whose
        // conditions are compared with the database. A row without changes would not put its
        // conditions to the test.
        sessao->DefinirValor("PROD_CODLIVRE", c.nome);
        sessao->DefinirValorDetalhe(D::dpCodigoBarras, 0, "EAN_IDUNIDADE", "CX");
        Gravar(R::ccRejeitada);
        EXPECT_EQ(ultimaMensagem, framework::MensagemConflitoGravacao("CONCORRENTE")) << c.nome;
        // In the second case only the barcode row conflicts, and still the master's new value must
        // not be stored: one refused row undoes the whole save.
        EXPECT_NE(banco_->Coluna(codigo, "PROD_CODLIVRE").toString(), c.nome);
    }
}

TEST_F(SessaoProdutoTest, AStockMovementWhileTheProductIsOpenDoesNotRefuseItsSave) {
    NovoCompleto("MOVIDO");
    sessao->NovaLinha(D::dpGrade);
    const int codigo = Gravar();
    // Opened before the movement on purpose, so the session holds the old totals when the other
    // writes arrive.
    sessao->Abrir(codigo);
    // What a sale does meanwhile: a movement row (the trigger adds it to the totals), the
    // grade balance, the synchronisation flag and the last sale.
    banco_->Exec(
        "insert into TBESTOQUE (EST_IDPRODUTO, EST_IDTIPOMOVIMENTO, EST_DATA, "
        "EST_QUANTIDADE, EST_TIPO) values (:C, 2, current_date, 3, 'S')",
        {codigo});
    banco_->Exec(
        "update TB_PRODUTO_GRADE set QT_SAIDAS = QT_SAIDAS + 3, QT_ESTOQUE = -3 "
        "where ID_PRODUTO = :C",
        {codigo});
    banco_->Exec(
        "update TBPRODUTO set PROD_SINCRONIZADO = 'N', PROD_ULTIMAVENDA = current_date "
        "where PROD_IDPRODUTO = :C",
        {codigo});
    // A change in the master and one in the grade make both rows go out with their conditions,
    // while the columns touched by the sale must be left out of them.
    sessao->DefinirValor("PROD_VLRMARGEM", C("35"));
    sessao->DefinirValorDetalhe(D::dpGrade, 0, "COR", "VERDE");
    Gravar();
    EXPECT_EQ(banco_->Coluna(codigo, "PROD_QTSAIDAS").value<Currency>(), Currency::FromInt(3))
        << "the movement's quantity stays";
    EXPECT_EQ(
        banco_->Scalar("select QT_SAIDAS from TB_PRODUTO_GRADE where ID_PRODUTO = :C", {codigo})
            .value<Currency>(),
        Currency::FromInt(3));
    // The session read this total before the sale, so it can show 3 only if the save brought the
    // database's value back into the row.
    EXPECT_EQ(sessao->Valor("PROD_QTSAIDAS").value<Currency>(), Currency::FromInt(3))
        << "the session shows what the database keeps after the save";
}

TEST_F(SessaoProdutoTest, APriceChangeIsConfirmedAndSavesAgain) {
    NovoCompleto("PRECO");
    const int codigo = Gravar();
    sessao->Abrir(codigo);
    sessao->DefinirValor("PROD_VLRUNITARIO", C("250"));
    Gravar();
    EXPECT_EQ(banco_->Coluna(codigo, "PROD_VLUNITARIO_ANT").value<Currency>(),
              Currency::FromInt(200));
    EXPECT_FALSE(banco_->Coluna(codigo, "PROD_DTALTERAVENDA").isNull());
    // Changed again without reopening. The database set the previous price and the date during the
    // first save, so the session must have taken them in, or this update would compare old values
    // and be refused. The previous price then moves from 200 to 250.
    sessao->DefinirValor("PROD_VLRUNITARIO", C("260"));
    Gravar();
    EXPECT_EQ(banco_->Coluna(codigo, "PROD_VLUNITARIO_ANT").value<Currency>(),
              Currency::FromInt(250));
}

TEST_F(SessaoProdutoTest, BarcodeMultiplierAndComponentRefusals) {
    const int outro = banco_->InserirProduto("DONO DO CODIGO");
    banco_->Exec("insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO) values ('7891000100103', :P)",
                 {outro});
    // The arguments after the name set whether fractions are accepted, whether the product is
    // active, and one more mark, D. The four products differ so that each refusal below has a
    // single cause.
    const int inteiro = banco_->InserirProduto("INTEIRO");
    const int fracionado = banco_->InserirProduto("FRACIONADO", "S");
    const int inativo = banco_->InserirProduto("INATIVO", "N", "N");
    const int marcadoD = banco_->InserirProduto("MARCADO D", "N", "S", "D");
    using namespace mensagens_produto;
    // The first code fails on its last digit: for 789100010010 the weighted sum is 17 + 3 x 10 =
    // 47, so the check digit is 3, not 4. A quantity of 1.5 is refused for a whole-unit component
    // and accepted for a fractional one. An inactive component is refused in a kit but accepted in
    // a recipe. An empty text means that the row is accepted.
    const struct {
        D tipo;
        const char* campo;
        QVariant valor;
        QVariant quantidade;
        QString texto;
    } casos[] = {
        {D::dpCodigoBarras, "EAN_CODEAN", "7891000100104", {}, kCodigoBarrasInvalido},
        {D::dpCodigoBarras, "EAN_CODEAN", "ABC", {}, kCodigoBarrasInvalido},
        {D::dpKit, "ID_PRODUTO_KIT", 987654, C("1"), kSelecioneComponente},
        {D::dpKit, "ID_PRODUTO_KIT", inteiro, C("1.5"), kNaoFraciona},
        {D::dpKit, "ID_PRODUTO_KIT", fracionado, C("1.5"), {}},
        {D::dpKit, "ID_PRODUTO_KIT", inteiro, C("2"), {}},
        {D::dpKit, "ID_PRODUTO_KIT", inativo, C("1"), kComponenteIndisponivel},
        {D::dpKit, "ID_PRODUTO_KIT", marcadoD, C("1"), kComponenteIndisponivel},
        {D::dpReceita, "ID_PRODUTO", inativo, C("1"), {}},
        {D::dpReceita, "ID_PRODUTO", inteiro, C("0.5"), kNaoFraciona},
        {D::dpDesmembramento, "ID_PRODUTO", 987654, C("1"), kSelecioneComponente},
    };
    for (const auto& c : casos) {
        NovoCompleto("RECUSAS");
        const int r = sessao->NovaLinha(c.tipo);
        sessao->DefinirValorDetalhe(c.tipo, r, c.campo, c.valor);
        // Barcode rows have no quantity, so their cases leave it null and the column is not
        // touched.
        if (!c.quantidade.isNull())
            sessao->DefinirValorDetalhe(c.tipo, r, "QUANTIDADE", c.quantidade);
        EXPECT_EQ(Erro([&] { sessao->PostarLinha(c.tipo, r); }), c.texto)
            << c.campo << ' ' << c.valor.toString().toStdString();
        if (!c.texto.isEmpty()) {
            // The save posts the rows again: refused with the same text, nothing written.
            Gravar(R::ccRejeitada);
            EXPECT_EQ(ultimaMensagem, c.texto);
        }
    }
    // A multiplier below 1, named.
    NovoCompleto("MULTIPLICADOR");
    int r = sessao->NovaLinha(D::dpCodigoBarras);
    sessao->DefinirValorDetalhe(D::dpCodigoBarras, r, "EAN_CODEAN", "7891000315507");
    sessao->DefinirValorDetalhe(D::dpCodigoBarras, r, "EAN_MULTIPLICADOR", 0);
    // The row was never posted by hand, so it is the save's own posting that finds the multiplier
    // of 0.
    Gravar(R::ccRejeitada);
    EXPECT_EQ(ultimaMensagem, kMultiplicadorInvalido);
    // Another product's barcode: the database refuses it at the save.
    NovoCompleto("COPIA DO CODIGO");
    r = sessao->NovaLinha(D::dpCodigoBarras);
    sessao->DefinirValorDetalhe(D::dpCodigoBarras, r, "EAN_CODEAN", "7891000100103");
    // The barcode is well formed, so the session's checks let it through and the refusal comes
    // while the changes are being applied. The message then begins with the fixed text and goes on
    // with more detail, hence the test on its start only.
    const int codigo = Gravar(R::ccRejeitada);
    EXPECT_TRUE(ultimaMensagem.startsWith(kNaoAplicou)) << ultimaMensagem.toStdString();
    EXPECT_EQ(banco_->Scalar("select EAN_IDPRODUTO from TBEAN where EAN_CODEAN = '7891000100103'")
                  .toInt(),
              outro);
    // The master belongs to the same transaction as the barcode, so its insert is undone too.
    EXPECT_EQ(banco_->Scalar("select count(*) from TBPRODUTO where PROD_IDPRODUTO = :C", {codigo})
                  .toInt(),
              0);
}

TEST_F(SessaoProdutoTest, LookupsOfTheTab) {
    NovoCompleto("DESCRICAO REPETIDA");
    const int primeiro = Gravar();
    NovoCompleto("DESCRICAO REPETIDA");
    const int segundo = Gravar();
    // Starts as true so that the false expected below can only have been written by the call.
    bool permite = true;
    // The code passed in is left out of the search, so a product does not find itself: each of the
    // two finds the other. Code 0 leaves nobody out, and a result of 0 means no match.
    EXPECT_EQ(sessao->EncontrarDescricao("DESCRICAO REPETIDA", segundo, permite), primeiro);
    EXPECT_FALSE(permite);
    EXPECT_EQ(sessao->EncontrarDescricao("DESCRICAO REPETIDA", primeiro, permite), segundo);
    EXPECT_EQ(sessao->EncontrarDescricao("DESCRICAO UNICA", 0, permite), 0);
    EXPECT_FALSE(permite);
    banco_->Exec("update TBEMPRESA set EMP_PERMPRODDESCREPETIDA = 'S'");
    // The company's setting changes only the permission; the repeated product is still reported,
    // and the caller decides what to do with both answers.
    EXPECT_EQ(sessao->EncontrarDescricao("DESCRICAO REPETIDA", 0, permite), primeiro);
    EXPECT_TRUE(permite);
    banco_->Exec("update TBEMPRESA set EMP_PERMPRODDESCREPETIDA = 'N'");

    // The shipped LC 116 list: 01.01 is a subitem, 14 a group, 9999 absent.
    EXPECT_FALSE(sessao->TipoServicoExiste(14));
    EXPECT_TRUE(sessao->TipoServicoExiste(101));
    EXPECT_FALSE(sessao->TipoServicoExiste(9999));

    bool servico = true, tributado = true;
    sessao->ConsultarSituacaoTributaria("S", servico, tributado);
    EXPECT_TRUE(servico);
    EXPECT_FALSE(tributado);
    sessao->ConsultarSituacaoTributaria("T", servico, tributado);
    EXPECT_FALSE(servico);
    EXPECT_TRUE(tributado);
    // An unknown situation is not an error: both answers come back false, overwriting what the
    // previous calls left in them.
    sessao->ConsultarSituacaoTributaria("X", servico, tributado);
    EXPECT_FALSE(servico || tributado);

    // The average is weighted by quantity: (1 x 10 + 3 x 14) / 4 = 13, where a plain average of
    // the prices would give 12. Invoice 502 is cancelled, and its 100 units at 1 would pull the
    // result below 2 if they were counted. A product without purchases costs zero.
    banco_->Exec("insert into TBNFENTRADA (NFE_IDNFENTRADA, NFE_CANCELADO) values (501, 'N')");
    banco_->Exec("insert into TBNFENTRADA (NFE_IDNFENTRADA, NFE_CANCELADO) values (502, 'S')");
    banco_->Exec(
        "insert into TBNFENTRADAITEM (NFEI_IDNFENTRADA, NFEI_IDNFENTRADAITEM, NFEI_IDPRODUTO, "
        "NFEI_QUANTIDADE, NFEI_VLRUNITARIO) values (501, 1, :P, 1, 10)",
        {primeiro});
    banco_->Exec(
        "insert into TBNFENTRADAITEM (NFEI_IDNFENTRADA, NFEI_IDNFENTRADAITEM, NFEI_IDPRODUTO, "
        "NFEI_QUANTIDADE, NFEI_VLRUNITARIO) values (501, 2, :P, 3, 14)",
        {primeiro});
    banco_->Exec(
        "insert into TBNFENTRADAITEM (NFEI_IDNFENTRADA, NFEI_IDNFENTRADAITEM, NFEI_IDPRODUTO, "
        "NFEI_QUANTIDADE, NFEI_VLRUNITARIO) values (502, 1, :P, 100, 1)",
        {primeiro});
    EXPECT_EQ(sessao->CustoMedio(primeiro), Currency::FromInt(13));
    EXPECT_EQ(sessao->CustoMedio(segundo), Currency());

    banco_->Exec(
        "insert into TBESTOQUE (EST_IDPRODUTO, EST_DATA, EST_QUANTIDADE, EST_TIPO) "
        "values (:P, '2026-01-10', 8, 'E')",
        {primeiro});
    banco_->Exec(
        "insert into TBESTOQUE (EST_IDPRODUTO, EST_DATA, EST_QUANTIDADE, EST_TIPO) "
        "values (:P, '2026-01-20', 3, 'S')",
        {primeiro});
    // The reference date is included: nothing on the 9th, the 8 that came in on the 10th, and 8 -
    // 3 = 5 on the 20th.
    EXPECT_EQ(sessao->EstoqueAtual(primeiro, QDate(2026, 1, 9)), 0.0);
    EXPECT_EQ(sessao->EstoqueAtual(primeiro, QDate(2026, 1, 10)), 8.0);
    EXPECT_EQ(sessao->EstoqueAtual(primeiro, QDate(2026, 1, 20)), 5.0);
}

TEST_F(SessaoProdutoTest, ComponentRowsShowUnitPriceAndTotal) {
    const int componente = banco_->InserirProduto("PECA", "S");
    const int foraDaLista = banco_->InserirProduto("FORA DA LISTA", "S");
    platform::db::MemoryTable lista;
    for (const char* f :
         {"PROD_IDPRODUTO", "PROD_IDUNIDADE", "PROD_VLRCOMPRA", "PROD_VLRUNITARIO"}) {
        platform::db::MemoryField campo;
        campo.name = f;
        lista.AddField(campo);
    }
    lista.Open();
    lista.Append({componente, "KG", C("4"), C("9")});
    // The session keeps only the pointer, so the list must stay alive for as long as component
    // rows are consulted.
    sessao->ConfigurarProdutosComponentes(&lista);
    NovoCompleto("KIT");
    sessao->DefinirValor("PROD_PERMITE_KIT", "S");
    int r = sessao->NovaLinha(D::dpKit);
    sessao->DefinirValorDetalhe(D::dpKit, r, "ID_PRODUTO_KIT", componente);
    sessao->DefinirValorDetalhe(D::dpKit, r, "QUANTIDADE", C("2.5"));
    TComponenteProduto c = sessao->Componente(D::dpKit, r);
    EXPECT_TRUE(c.Encontrado);
    EXPECT_EQ(c.Unidade, "KG");
    // A kit row is valued at the purchase price: 2.5 x 4 = 10. With the sale price of 9 the total
    // would be 22.5.
    EXPECT_EQ(c.Total, Currency::FromInt(10));
    // This component was left out of the list on purpose, so finding it means that the session
    // fell back to the database.
    r = sessao->NovaLinha(D::dpDesmembramento);
    sessao->DefinirValorDetalhe(D::dpDesmembramento, r, "ID_PRODUTO", foraDaLista);
    c = sessao->Componente(D::dpDesmembramento, r);
    EXPECT_TRUE(c.Encontrado) << "read from the search view";
    EXPECT_EQ(c.Valor, Currency::FromInt(20)) << "split rows show the sale price";
}

// The session of a product whose link is cut right after its commit goes out.
class SessaoComRelay : public TSessaoProdutoFireDAC {
public:
    // The relay is held by reference and must outlive the session.
    SessaoComRelay(const QString& definicao, testsupport::RelayTcp& relay)
        : TSessaoProdutoFireDAC(definicao), relay_(relay) {}

protected:
    void ConfirmarTransacao(platform::db::WriteTransaction& t) override {
        // Armed only now, after the writes and their verification have passed through the relay,
        // so that the cut falls on the commit. Armed earlier, it could break the save at a point
        // where the result is still known.
        relay_.Armar();
        TSessaoProdutoFireDAC::ConfirmarTransacao(t);
    }

private:
    testsupport::RelayTcp& relay_;
};

TEST(SessaoProdutoServidorTest, ACommitWhoseAnswerIsLostIsIndeterminate) {
    // Without a server there is no TCP link to cut, so the test is skipped instead of failing.
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    teste::BancoProduto banco(testsupport::BancoTeste::Modo::Servidor, "ProdutoServidor");
    EXPECT_TRUE(testsupport::GravacaoForcada(banco.Params()));
    testsupport::RelayTcp relay(banco.Params().port);
    // Only the session's definition gets the relay's port; the test database keeps its direct
    // parameters.
    platform::db::ConnectionParams viaRelay = banco.Params();
    viaRelay.port = relay.Porta();
    teste::RegistrarDefinicao("ProdutoRelay", viaRelay);
    SessaoComRelay sessao("ProdutoRelay", relay);
    sessao.Abrir(0);
    sessao.DefinirValor("PROD_DESCRICAO", "PERDIDO");
    // There is no fixture here, so the required fields are filled in by hand; the prices keep
    // their defaults.
    for (const char* c : {"PROD_IDDEPARTAMENTO", "PROD_IDSECAO", "PROD_IDMARCA"})
        sessao.DefinirValor(c, 1);
    sessao.DefinirValor("PROD_CODNCM", "1006.30.21");
    QString msg;
    // The server may or may not have completed the commit before the link fell, and the client
    // cannot tell, so neither confirmed nor rejected would be true.
    EXPECT_EQ(sessao.Gravar(msg), R::ccIndeterminada) << msg.toStdString();
    // Proves that the relay did cut the link, so the result above was not caused by something
    // else.
    EXPECT_TRUE(relay.Cortou());
    EXPECT_TRUE(msg.startsWith(kSemConfirmacao)) << msg.toStdString();
    // The pending changes must survive, because the user is told to check the data first and may
    // need to send them again.
    EXPECT_TRUE(sessao.Mestre().HasChanges()) << "the change log is kept";
}

}  // namespace
}  // namespace products

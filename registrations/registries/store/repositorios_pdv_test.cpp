/*
 * Exercises the point-of-sale repositories against a real test database, one per test. A session
 * object joins a repository with the functions that prepare and identify its record; Salvar
 * returns the outcome and leaves the message in mensagem and the saved record in ultimo, and
 * LerDaLista reads a record by its code and leaves the list on that row. What was stored is then
 * checked by plain SQL on a separate connection. The same route plays the other session that
 * changes a row behind the user's back.
 */
#include "registrations/registries/store/repositorios_pdv.h"
#include "framework/cadastro/store/comandos_cadastro.h"
#include "registrations/registries/testing/sessao_registro_teste.h"
#include "testsupport/banco_teste.h"

#include <gtest/gtest.h>

#include <QDateTime>

namespace registrations {
namespace {

using namespace framework::mensagens_cadastro;
using platform::base::Currency;
using platform::db::Connection;
using A = framework::TAcaoCadastroSimples;
using R = framework::TConfirmacaoCadastro;
using O = TOpcaoFinalizadora;

// Googletest builds a new fixture for each test, so codes start afresh and queries without a where
// clause can count on the rows the test itself made.
class PDVBancoTest : public ::testing::Test {
protected:
    void SetUp() override { banco = std::make_unique<testsupport::BancoTeste>(); }
    // Opens its own connection for the one query, so it sees only what the session under test has
    // committed.
    QVariant Scalar(const QString& sql, const QVariantList& v = {}) {
        Connection c(banco->Params());
        return c.ExecScalar(sql, v);
    }
    // Writes directly to the tables, past the checks of the repositories. The tests use it to
    // plant odd rows and to act as another session.
    void Exec(const QString& sql, const QVariantList& v = {}) {
        Connection c(banco->Params());
        c.ExecSQL(sql, v);
    }
    // Sessions are locals of the test bodies, so they are gone before the fixture releases the
    // database.
    std::unique_ptr<testsupport::BancoTeste> banco;
};

using SessaoFinalizadora =
    teste::SessaoRegistro<TRegistroFinalizadora, TRepositorioFinalizadoraRegistro>;

TEST_F(PDVBancoTest, APaymentMethodWritesItsOptionsNatureAndNFCeType) {
    SessaoFinalizadora s(banco->Params(), PrepararFinalizadora, IdentificarFinalizadora);
    TRegistroFinalizadora d = NovaFinalizadora();
    // Fifteen characters is the longest name accepted; the sixteen used at the end of this test
    // are refused.
    d.Descricao = QString(15, 'D');
    ASSERT_EQ(s.Salvar(A::csIncluir, {}, d), R::ccConfirmada) << s.mensagem.toStdString();
    const QString codigo = s.ultimo.Codigo;
    // The four characters are the kind 1, the constant ECF position 0, the system flag N and the
    // NFC-e type 1.
    EXPECT_EQ(Scalar("select FIN_TIPO || FIN_POSICAOECF || FIN_SISTEMA || FIN_IDPGTO_NFCE from "
                     "TBFINALIZADORA where FIN_IDFINALIZADORA = ?",
                     {codigo.toInt()})
                  .toString(),
              "10N1");
    // A new payment method has no nature, and that must be stored as NULL and not as 0.
    EXPECT_TRUE(Scalar("select FIN_IDNATLANCAMENTO from TBFINALIZADORA").isNull());
    QString opcoes;
    for (const auto& o : ColunasOpcoesFinalizadora())
        opcoes += Scalar(QStringLiteral("select %1 from TBFINALIZADORA").arg(o.Coluna)).toString();
    // 344 is 256 + 64 + 16 + 8, that is bits 8, 6, 4 and 3. Counting the columns from zero, the
    // letters S stand at exactly those places.
    EXPECT_EQ(opcoes, "NNNSSNSNS") << "344: drawer, change, financial module, cash book";

    // Reads the options back from the nine columns, which must give the same number. The list
    // stays on the row, so its caption columns can be checked next.
    TRegistroFinalizadora lida = s.LerDaLista(codigo.toInt());
    EXPECT_EQ(lida.Finalizadora.Opcoes.Valor(), 344u);
    EXPECT_EQ(s.lista.Value("TIPO_NOME").toString(), "Dinheiro");
    EXPECT_EQ(s.lista.Value("NFCE_NOME").toString(), "Dinheiro");

    // No nature and no NFC-e type: both NULL; a nature and a maximum change are kept.
    TRegistroFinalizadora semTipo = lida;
    // Zero stands for no type and must reach the column as NULL, while the nature set below must
    // be stored as 1.
    semTipo.Finalizadora.PagamentoNFCe = 0;
    semTipo.Finalizadora.Natureza = 1;
    semTipo.Valor = Currency::FromRaw(505000);
    // Leaves only the lowest option set, so the save has to switch the four earlier ones off as
    // well as switch this one on.
    semTipo.Finalizadora.Opcoes = TOpcoesFinalizadora::DoValor(1);
    ASSERT_EQ(s.Salvar(A::csEditar, lida, semTipo), R::ccConfirmada) << s.mensagem.toStdString();
    EXPECT_TRUE(Scalar("select FIN_IDPGTO_NFCE from TBFINALIZADORA").isNull());
    EXPECT_EQ(Scalar("select FIN_IDNATLANCAMENTO from TBFINALIZADORA").toInt(), 1);
    EXPECT_EQ(Scalar("select FIN_TROCOMAXIMO from TBFINALIZADORA").value<Currency>(),
              Currency::FromRaw(505000));
    const TRegistroFinalizadora relida = s.LerDaLista(codigo.toInt());
    EXPECT_EQ(relida.Finalizadora.Opcoes.Valor(), 1u);
    // With no NFC-e type the subselect finds nothing, yet the row is still listed.
    EXPECT_TRUE(s.lista.Value("NFCE_NOME").isNull());

    TRegistroFinalizadora longa = NovaFinalizadora();
    longa.Descricao = QString(16, 'D');
    EXPECT_EQ(s.Salvar(A::csIncluir, {}, longa), R::ccRejeitada);
    EXPECT_EQ(s.mensagem, QString::fromUtf8("A descrição deve ter até 15 caracteres."));
}

TEST_F(PDVBancoTest, AnUnknownKindIsListedAsStoredAndInternalRowsAreLocked) {
    // Both rows go in by SQL because a save would refuse the kind 9, and the system flag isn't
    // part of the fields this repository writes.
    Exec(
        "insert into TBFINALIZADORA (FIN_IDFINALIZADORA, FIN_DESCRICAO, FIN_TIPO, FIN_SISTEMA) "
        "values (1, 'ANTIGA', '9', 'N')");
    Exec(
        "insert into TBFINALIZADORA (FIN_IDFINALIZADORA, FIN_DESCRICAO, FIN_TIPO, FIN_SISTEMA) "
        "values (2, 'SISTEMA', '1', 'S')");
    SessaoFinalizadora s(banco->Params(), PrepararFinalizadora, IdentificarFinalizadora);
    const TRegistroFinalizadora antiga = s.LerDaLista(1);
    // No caption exists for 9, so the case expression falls through to the column itself.
    EXPECT_EQ(s.lista.Value("TIPO_NOME").toString(), "9");
    EXPECT_EQ(antiga.Finalizadora.Tipo, "9");
    // Even an unchanged record is checked at the save: a kind outside the known ones counts as not
    // selected.
    EXPECT_EQ(s.Salvar(A::csEditar, antiga, antiga), R::ccRejeitada);
    EXPECT_EQ(s.mensagem, QString::fromUtf8("Preencha os campos obrigatórios:\r\n• Selecione o "
                                            "tipo de finalizadora."));
    // The old record can still be repaired, since only the new values have to be valid.
    TRegistroFinalizadora corrigida = antiga;
    corrigida.Finalizadora.Tipo = "4";
    ASSERT_EQ(s.Salvar(A::csEditar, antiga, corrigida), R::ccConfirmada)
        << s.mensagem.toStdString();

    const TRegistroFinalizadora interna = s.LerDaLista(2);
    // The S in FIN_SISTEMA reaches the list as PROTECAO; edit and delete are both refused with the
    // same message.
    EXPECT_EQ(s.lista.Value("PROTECAO").toString(), "S");
    TRegistroFinalizadora mudada = interna;
    mudada.Descricao = "OUTRA";
    EXPECT_EQ(s.Salvar(A::csEditar, interna, mudada), R::ccRejeitada);
    EXPECT_EQ(s.mensagem, kRegistroInterno);
    EXPECT_EQ(s.Salvar(A::csExcluir, interna, interna), R::ccRejeitada);
    EXPECT_EQ(s.mensagem, kRegistroInterno);
}

TEST_F(PDVBancoTest, TheNFCePaymentTypesAreTheLayoutsCodes) {
    Connection c(banco->Params());
    platform::db::MemoryTable t;
    CarregarPagamentosNFCe(c, t);
    // A lower bound, so that further types may be added without breaking the test.
    ASSERT_GE(t.RecordCount(), 20);
    // The rows come in code order, so the first one must be code 1.
    ASSERT_TRUE(t.First());
    EXPECT_EQ(t.Value("CODIGO").toInt(), 1);
    EXPECT_EQ(t.Value("DESCRICAO").toString(), "Dinheiro");
    ASSERT_TRUE(t.Locate({"CODIGO"}, {17}));
    EXPECT_EQ(t.Value("DESCRICAO").toString(), QString::fromUtf8("PIX - Dinâmico"));
    ASSERT_TRUE(t.Locate({"CODIGO"}, {99}));
    EXPECT_EQ(t.Value("DESCRICAO").toString(), "Outro");
    // The codes have gaps, so a position in the list can't be used as a code.
    EXPECT_FALSE(t.Locate({"CODIGO"}, {6})) << "no code 06 in the layout";
}

using SessaoParcelamento =
    teste::SessaoRegistro<TRegistroParcelamento, TRepositorioParcelamentoRegistro>;

TEST_F(PDVBancoTest, AnInstallmentPlanWritesItsFlagsAsSOrN) {
    SessaoParcelamento s(banco->Params(), PrepararParcelamento, IdentificarParcelamento);
    TRegistroParcelamento d = NovoParcelamento();
    d.Descricao = "3X SEM JUROS";
    // Everything but the nature is filled in, which shows that the nature is required; the same
    // record is accepted once it has one.
    EXPECT_EQ(s.Salvar(A::csIncluir, {}, d), R::ccRejeitada) << "no nature";
    d.Parcelamento.Natureza = 1;
    d.Valor = Currency::FromRaw(12345);
    ASSERT_EQ(s.Salvar(A::csIncluir, {}, d), R::ccConfirmada) << s.mensagem.toStdString();
    // NSPD1/30 reads as first payment at sight N, difference in the first installment S, interest
    // type P, rate period D, one installment and an interval of 30.
    EXPECT_EQ(Scalar("select PRC_PRIMEIRAAVISTA || PRC_DIFERENCA1PARCELA || PRC_TIPOJURO || "
                     "PRC_TIPOTAXAJURO || PRC_QUANTPARCELAS || '/' || PRC_INTERVALO from "
                     "TBPARCELAMENTO")
                  .toString(),
              "NSPD1/30");
    TRegistroParcelamento lido = s.LerDaLista(s.ultimo.Codigo.toInt());
    EXPECT_EQ(s.lista.Value("NATUREZA_NOME").toString(), "NATUREZA PADRAO");
    EXPECT_EQ(lido.Valor, Currency::FromRaw(12345));
    EXPECT_TRUE(lido.Parcelamento.DiferencaNaPrimeira);
    // Plants a value that is neither S nor N.
    Exec("update TBPARCELAMENTO set PRC_DIFERENCA1PARCELA = 'X'");
    lido = s.LerDaLista(s.ultimo.Codigo.toInt());
    EXPECT_FALSE(lido.Parcelamento.DiferencaNaPrimeira) << "any other value reads as not set";
    TRegistroParcelamento avista = lido;
    avista.Parcelamento.PrimeiraAVista = true;
    // The X and the flag read from it don't count as a change by another session, and the save
    // replaces the X with N. That gives SN.
    ASSERT_EQ(s.Salvar(A::csEditar, lido, avista), R::ccConfirmada) << s.mensagem.toStdString();
    EXPECT_EQ(
        Scalar("select PRC_PRIMEIRAAVISTA || PRC_DIFERENCA1PARCELA from TBPARCELAMENTO").toString(),
        "SN");
}

using SessaoOperador = teste::SessaoRegistro<TRegistroOperador, TRepositorioOperadorRegistro>;

TEST_F(PDVBancoTest, AnOperatorsPasswordIsReadForEditingAndCheckedAtTheSave) {
    SessaoOperador a(banco->Params(), PrepararOperador, IdentificarOperador);
    // The fields are code, name, password and kind. The code is empty because the save assigns it,
    // and the password's trailing blanks are expected to be dropped.
    ASSERT_EQ(a.Salvar(A::csIncluir, {}, {"", "CAIXA 1", "abc   ", "O"}), R::ccConfirmada)
        << a.mensagem.toStdString();
    EXPECT_EQ(Scalar("select OPE_SENHA from TBOPERADOR").toString(), "abc");
    const int codigo = a.ultimo.Codigo.toInt();

    a.repo->Carregar(a.lista);
    // A negative index means that the list has no such column, neither under the alias nor under
    // the real name.
    EXPECT_LT(a.lista.FieldIndex("SENHA"), 0) << "the list never carries the password";
    EXPECT_LT(a.lista.FieldIndex("OPE_SENHA"), 0);
    // The list has no password, so getting abc here proves that the record was read again by its
    // key.
    const TRegistroOperador lido = a.LerDaLista(codigo);
    EXPECT_EQ(lido.Senha, "abc");
    EXPECT_EQ(lido.TipoOperador, "O");

    // A row changed in another session since the list was loaded is refused at opening.
    a.repo->Carregar(a.lista);
    ASSERT_TRUE(a.lista.Locate({"CODIGO"}, {codigo}));
    Exec("update TBOPERADOR set OPE_NOME = 'CAIXA 2'");
    // The exception is caught by hand because its text matters: it must be the message for a
    // changed record and not some other database error.
    try {
        a.repo->LerParaAlteracao(framework::TLinhaCadastro::DaLista(a.lista));
        ADD_FAILURE() << "the changed row was opened";
    } catch (const std::exception& e) {
        EXPECT_EQ(platform::db::ErrorText(e), kRegistroMudou);
    }
    // The list still stands on the deleted row, so the second read finds nothing under its key,
    // and that must be refused too.
    Exec("delete from TBOPERADOR");
    EXPECT_THROW(a.repo->LerParaAlteracao(framework::TLinhaCadastro::DaLista(a.lista)),
                 std::exception);

    // A change of the password alone passes the opening and is caught by the locked re-read.
    SessaoOperador b(banco->Params(), PrepararOperador, IdentificarOperador);
    ASSERT_EQ(b.Salvar(A::csIncluir, {}, {"", "CAIXA 3", "123", "S"}), R::ccConfirmada);
    // The record is opened with the password 123, which the update below changes to 999 before the
    // save.
    const TRegistroOperador aberto = b.LerDaLista(b.ultimo.Codigo.toInt());
    Exec("update TBOPERADOR set OPE_SENHA = '999'");
    TRegistroOperador editado = aberto;
    editado.Descricao = "CAIXA 4";
    EXPECT_EQ(b.Salvar(A::csEditar, aberto, editado), R::ccRejeitada);
    EXPECT_EQ(b.mensagem, kRegistroMudou);
    // The refused save must leave the name as it was.
    EXPECT_EQ(Scalar("select OPE_NOME from TBOPERADOR").toString(), "CAIXA 3");
}

using SessaoGarcom = teste::SessaoRegistro<TRegistroGarcom, TRepositorioGarcomRegistro>;

TEST_F(PDVBancoTest, AWaitersPasswordKeepsItsTrailingBlanks) {
    SessaoGarcom s(banco->Params(), PrepararGarcom, IdentificarGarcom);
    TRegistroGarcom d = NovoGarcom();
    d.Descricao = "JOAO";
    // The two trailing blanks are the point of the test; an operator's password would lose them.
    d.Senha = "ab  ";
    d.PodeTransferir = false;
    ASSERT_EQ(s.Salvar(A::csIncluir, {}, d), R::ccConfirmada) << s.mensagem.toStdString();
    // The bar marks where the password ends, so lost blanks would show. SNS is cancel, transfer
    // and reprint, with transfer switched off above.
    EXPECT_EQ(Scalar("select SENHA || '|' || PODE_CANCELAR || PODE_TRANSFERIR || PODE_REIMPRIMIR "
                     "from TB_GARCOM")
                  .toString(),
              "ab  |SNS");
    // An increment of 0 reads the generator without moving it; 1 means that the insert took a
    // single number from it.
    EXPECT_EQ(Scalar("select gen_id(GEN_TB_GARCOM, 0) from RDB$DATABASE").toInt(), 1);
    s.repo->Carregar(s.lista);
    EXPECT_LT(s.lista.FieldIndex("SENHA"), 0);
    const TRegistroGarcom lido = s.LerDaLista(1);
    EXPECT_EQ(lido.Senha, "ab  ");
    EXPECT_FALSE(lido.PodeTransferir);
    // Changes only the password, so the save below can be refused for no other reason.
    Exec("update TB_GARCOM set SENHA = 'outra'");
    TRegistroGarcom editado = lido;
    editado.PodeTransferir = true;
    EXPECT_EQ(s.Salvar(A::csEditar, lido, editado), R::ccRejeitada);
    EXPECT_EQ(s.mensagem, kRegistroMudou);
}

using SessaoConta =
    teste::SessaoRegistro<TRegistroContaContabil, TRepositorioContaContabilRegistro>;

TEST_F(PDVBancoTest, AccountsTakeTheNextCodeAndTheClocksTimeAtEverySave) {
    SessaoConta s(banco->Params(), PrepararContaContabil, IdentificarContaContabil);
    TRegistroContaContabil d = NovaContaContabil();
    // A CNPJ with letters must be stored and read back unchanged.
    d.ContaContabil.CNPJ = "12ABC34501DE35";
    ASSERT_EQ(s.Salvar(A::csIncluir, {}, d), R::ccConfirmada) << s.mensagem.toStdString();
    EXPECT_EQ(s.ultimo.Codigo, "1");
    // Replacing NULL with a visible text tells it apart from an empty name, which is what must be
    // stored.
    EXPECT_EQ(Scalar("select coalesce(NOME_CONTA, '<nulo>') from TB_CONTA_CONTABIL").toString(), "")
        << "an empty name is saved";
    // The same record is accepted twice, each time under a new code.
    ASSERT_EQ(s.Salvar(A::csIncluir, {}, d), R::ccConfirmada);
    EXPECT_EQ(s.ultimo.Codigo, "2");

    // Sets both rows to an old date, so that a renewed one can be told from one left alone.
    Exec("update TB_CONTA_CONTABIL set DATA_ALTERACAO = '2000-01-01 00:00:00'");
    // One second back gives some margin between this reading and the time stored by the save.
    const QDateTime antes = QDateTime::currentDateTime().addSecs(-1);
    const TRegistroContaContabil lida = s.LerDaLista(1);
    EXPECT_EQ(lida.ContaContabil.CNPJ, "12ABC34501DE35");
    EXPECT_EQ(s.lista.Value("TIPO_NOME").toString(), QString::fromUtf8("Analítica"));
    EXPECT_EQ(s.lista.Value("NATUREZA_NOME").toString(), "Outras");
    // The original and the new record are the same, so only the date can change.
    ASSERT_EQ(s.Salvar(A::csEditar, lida, lida), R::ccConfirmada) << s.mensagem.toStdString();
    EXPECT_GE(Scalar("select DATA_ALTERACAO from TB_CONTA_CONTABIL where ID_CONTA_CONTABIL = 1")
                  .toDateTime(),
              antes)
        << "a save that changes nothing visible still refreshes the date";
    // The other account keeps its old date, which shows that the update reached only the row with
    // its key.
    EXPECT_EQ(Scalar("select DATA_ALTERACAO from TB_CONTA_CONTABIL where ID_CONTA_CONTABIL = 2")
                  .toDateTime()
                  .date()
                  .year(),
              2000);

    // Kinds are told apart by case: the lower-case letter has no caption in the list and isn't
    // accepted at a save either.
    Exec("update TB_CONTA_CONTABIL set TIPO_CONTA = 'a' where ID_CONTA_CONTABIL = 2");
    const TRegistroContaContabil minuscula = s.LerDaLista(2);
    EXPECT_EQ(s.lista.Value("TIPO_NOME").toString(), "Desconhecido");
    EXPECT_EQ(s.Salvar(A::csEditar, minuscula, minuscula), R::ccRejeitada);
    TRegistroContaContabil longa = s.LerDaLista(1);
    // At 256 characters the code goes over its limit, and the save must refuse it with a message
    // of its own before the database sees it.
    longa.ContaContabil.CodigoAnalitico = QString(256, '1');
    EXPECT_EQ(s.Salvar(A::csEditar, s.LerDaLista(1), longa), R::ccRejeitada);
    EXPECT_EQ(s.mensagem,
              QString::fromUtf8("Confira os limites do nome, dos códigos e do CNPJ da conta."));
}

}  // namespace
}  // namespace registrations

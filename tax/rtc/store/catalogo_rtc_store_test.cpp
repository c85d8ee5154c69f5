/*
 * Checks the storage of the classification catalogue and of the rates per ANP code against a test
 * database. What the repositories write is read back through them or by plain SQL on another
 * connection, and states that must come from outside, such as a product using a code or a change
 * by another session, are put in directly by SQL. The steps inside a test build on each other: a
 * record read in one step is the original handed to the next write. The last test sends the
 * connection through a TCP relay so that the link breaks around a commit.
 */
#include "tax/rtc/store/catalogo_rtc_store.h"
#include "tax/rtc/store/aliquota_anp_rtc_store.h"

#include "platform/db/errors.h"
#include "testsupport/banco_teste.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>

namespace tax {
namespace {

using framework::TAcaoCadastroSimples;
using framework::TConfirmacaoCadastro;
using platform::db::Connection;
namespace m = mensagens_catalogo_rtc;

// The CST is cut from the code, so "410004" gives "410". NFe is set for each record while CTe
// varies, which lets one record show both a ticked and an empty flag. NFCe and CTeOS keep the
// defaults of the record.
TClassificacaoRTC Classificacao(const char* codigo, const char* descricao, bool cte) {
    TClassificacaoRTC c;
    c.Codigo = codigo;
    c.CST = QString::fromLatin1(codigo).left(3);
    c.Descricao = QString::fromUtf8(descricao);
    c.TipoAliquota = "Padrao";
    c.NFe = true;
    c.CTe = cte;
    // Parse returns something that has to be dereferenced, so the literal must be a readable
    // number. A value other than zero makes the later comparison of whole records notice a lost
    // reduction.
    c.ReducaoIBS = *Currency::Parse("60");
    return c;
}

class CatalogoRTCStoreTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test. Params() lets a test open further
    // connections to the same database beside its main one.
    testsupport::BancoTeste banco;
};

// The order matters: the duplicate, the list, the edit and the deletes all work on the three rows
// inserted first, so a failed insert ends the test at once.
TEST_F(CatalogoRTCStoreTest, WritesReadsAndRefusesAnExistingOrUsedCode) {
    Connection c(banco.Params());
    // Rows already in the table would break the count of 3 and could collide with the codes
    // inserted below.
    c.ExecSQL("delete from TB_RTC_CLASSIFICACAO");  // this test's own catalogue only
    TRepositorioCatalogoRTC repositorio(c);
    QString msg;
    for (auto cl : {Classificacao("000001", "Tributacao integral", true),
                    Classificacao("410004", "Exportacao de servicos", false),
                    Classificacao("620001", "Combustiveis monofasicos", false)})
        ASSERT_EQ(repositorio.Gravar(TAcaoCadastroSimples::csIncluir, {}, cl, msg),
                  TConfirmacaoCadastro::ccConfirmada)
            << msg.toStdString();
    // Description and CTe differ from the stored 410004, so the refusal rests on the code alone.
    TClassificacaoRTC repetida = Classificacao("410004", "Outra", true);
    EXPECT_EQ(repositorio.Gravar(TAcaoCadastroSimples::csIncluir, {}, repetida, msg),
              TConfirmacaoCadastro::ccRejeitada);
    EXPECT_EQ(msg, m::kJaCadastrado.arg("410004"));

    platform::db::MemoryTable lista;
    repositorio.Carregar(lista);
    ASSERT_EQ(lista.RecordCount(), 3);
    // The record passed in has an empty description while the stored one does not, so the row is
    // found without comparing descriptions.
    ASSERT_TRUE(repositorio.Selecionar(lista, Classificacao("410004", "", false)));
    EXPECT_EQ(lista.Value("CLASSIFICACAO").toString(), "410");
    EXPECT_EQ(lista.Value("IND_NFE_MARCA").toString(), QString::fromUtf8("✔"));
    // Qt treats a null and an empty string as equal, so this holds whether the mark comes back as
    // NULL or as empty text.
    EXPECT_EQ(lista.Value("IND_CTE_MARCA").toString(), QString());
    const TClassificacaoRTC lida = repositorio.Ler(framework::TLinhaCadastro::DaLista(lista));
    // Comparing the whole record proves that the list row carries each field the record needs, the
    // reductions included, and not just the columns shown in a grid.
    EXPECT_EQ(lida, Classificacao("410004", "Exportacao de servicos", false));

    // Editing keeps the row; the flags are stored "1"/"0".
    TClassificacaoRTC editada = lida;
    editada.CTeOS = true;
    editada.ReducaoCBS = *Currency::Parse("100");
    // The record as read goes in as the original and the changed copy as the new data; both have
    // the same code, which must not count as a duplicate on an edit.
    ASSERT_EQ(repositorio.Gravar(TAcaoCadastroSimples::csEditar, lida, editada, msg),
              TConfirmacaoCadastro::ccConfirmada)
        << msg.toStdString();
    // A separate connection sees only committed data. The digits stand for NFe, NFCe, CTe and
    // CTeOS in that order: "1001" is NFe from the insert and CTeOS from the edit.
    EXPECT_EQ(Connection(banco.Params())
                  .ExecScalar("select IND_NFE || IND_NFCE || IND_CTE || IND_CTEOS from "
                              "TB_RTC_CLASSIFICACAO where CCLASSTRIB = '410004'")
                  .toString(),
              "1001");

    // In use by a product, by a rule (its own classification or the selective tax's), by a
    // monophasic rate: the delete is refused; unused, it goes.
    Connection(banco.Params())
        .ExecSQL(
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, CCLASSTRIB) values "
            "(1, 'PRODUTO', '410004')");
    // The rule's own classification is 999999 and 620001 stands only in CCLASSTRIB_IS, so the
    // refusal for 620001 depends on that second column being searched.
    Connection(banco.Params())
        .ExecSQL(
            "insert into TB_RTC_REGRA (CCLASSTRIB, DT_INI_VIGENCIA, CST_IBSCBS, "
            "CCLASSTRIB_IS) values ('999999', '2026-01-01', '999', '620001')");
    // The list is a copy in memory from before the edit; without a reload, Ler would return 410004
    // with its old flags and reduction.
    repositorio.Carregar(lista);
    for (const char* usado : {"410004", "620001"}) {
        ASSERT_TRUE(lista.Locate({"CODIGO"}, {usado}));
        TClassificacaoRTC r = repositorio.Ler(framework::TLinhaCadastro::DaLista(lista));
        EXPECT_EQ(repositorio.Gravar(TAcaoCadastroSimples::csExcluir, r, r, msg),
                  TConfirmacaoCadastro::ccRejeitada)
            << usado;
        EXPECT_EQ(msg, m::kEmUso.arg(usado));
    }
    // The statement's text is checked for places where this test has stored no use of a code,
    // among them a company column whose name differs from CCLASSTRIB.
    const QString consulta = ConsultaClassificacaoEmUsoRTC(c);
    EXPECT_TRUE(consulta.contains("TBPRODUTO where CCLASSTRIB = :CODIGO"));
    EXPECT_TRUE(consulta.contains("TB_RTC_MONO_REGRA"));
    EXPECT_TRUE(consulta.contains("TBEMPRESA where EMP_NFSE_CCLASSTRIB = :CODIGO"));
    // The delete below runs after this close and must still be confirmed, so the repository has to
    // cope with a connection that was closed in between.
    c.Close();
    ASSERT_TRUE(lista.Locate({"CODIGO"}, {"000001"}));
    TClassificacaoRTC livre = repositorio.Ler(framework::TLinhaCadastro::DaLista(lista));
    // The products' default classification is 000001: no product uses it here.
    ASSERT_EQ(repositorio.Gravar(TAcaoCadastroSimples::csExcluir, livre, livre, msg),
              TConfirmacaoCadastro::ccConfirmada)
        << msg.toStdString();
}

TEST_F(CatalogoRTCStoreTest, ListsByDocumentKindAndReadsTheDocumentsOfACode) {
    Connection c(banco.Params());
    c.ExecSQL("delete from TB_RTC_CLASSIFICACAO");  // this test's own catalogue only
    // 410004 goes in before 000001, so the expected lists show that the result is sorted by code
    // and not by insertion. The omitted flags must count as off: neither row names IND_NFCE, hence
    // the empty dcNFCe case.
    c.ExecSQL(
        "insert into TB_RTC_CLASSIFICACAO (CCLASSTRIB, CST_IBSCBS, DESCRICAO, IND_NFE, "
        "IND_CTE) values ('410004', '410', 'Exportacao', '1', '0')");
    c.ExecSQL(
        "insert into TB_RTC_CLASSIFICACAO (CCLASSTRIB, CST_IBSCBS, DESCRICAO, IND_NFE, "
        "IND_CTE, IND_CTEOS) values ('000001', '000', 'Integral', '1', '1', '1')");
    const struct {
        TDocumentoClassificacaoRTC documento;
        QStringList codigos;
    } casos[] = {{TDocumentoClassificacaoRTC::dcTodos, {"000001", "410004"}},
                 {TDocumentoClassificacaoRTC::dcNFe, {"000001", "410004"}},
                 {TDocumentoClassificacaoRTC::dcNFCe, {}},
                 {TDocumentoClassificacaoRTC::dcCTe, {"000001"}},
                 {TDocumentoClassificacaoRTC::dcCTeOS, {"000001"}}};
    for (const auto& caso : casos) {
        platform::db::MemoryTable t;
        CarregarClassificacoesRTC(c, caso.documento, t);
        QStringList codigos;
        // With no rows the body never runs and the list stays empty, which is what the dcNFCe case
        // compares.
        for (bool mais = t.First(); mais && !t.Eof(); mais = t.Next())
            codigos << t.Value("CCLASSTRIB").toString();
        EXPECT_EQ(codigos, caso.codigos) << int(caso.documento);
    }
    TClassificacaoRTC r;
    // A marker in a field outside the code and the flags, to show that the read leaves the rest of
    // the record alone.
    r.Descricao = "kept";
    ASSERT_TRUE(LerDocumentosClassificacaoRTC(c, "000001", r));
    EXPECT_EQ(r.Codigo, "000001");
    EXPECT_TRUE(r.NFe && r.CTe && r.CTeOS && !r.NFCe);
    EXPECT_EQ(r.Descricao, "kept");
    TClassificacaoRTC fora;
    fora.Codigo = "123";
    EXPECT_FALSE(LerDocumentosClassificacaoRTC(c, "999999", fora));
    EXPECT_EQ(fora.Codigo, "123") << "left as it was";
}

// The rates belong to a rule identified by classification and start, so SetUp stores a monophasic
// rule ('S') for 620001 whose start equals inicio; the writes in the test depend on it.
class AliquotaANPStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Connection(banco.Params())
            .ExecSQL(
                "insert into TB_RTC_REGRA (CCLASSTRIB, DT_INI_VIGENCIA, CST_IBSCBS, "
                "IND_MONOFASICO) values ('620001', '2027-01-01', '620', 'S')");
    }
    testsupport::BancoTeste banco;
    const QDate inicio{2027, 1, 1};
};

TEST_F(AliquotaANPStoreTest, WritesRereadsAndRefusesARuleNoLongerMonophasic) {
    Connection c(banco.Params());
    TRepositorioAliquotaANPFireDAC repositorio(c);
    // With no stored row the result still carries the requested ANP code, and Presente tells it
    // apart from a stored one. It then serves as the original of the first write.
    TAliquotaRTC original = repositorio.Carregar("620001", inicio, 320102001);
    EXPECT_FALSE(original.Presente);
    EXPECT_EQ(original.CodigoANP, 320102001);
    TAliquotaRTC dados = original;
    dados.Unidade = " l ";
    QString msg;
    // The result is 1 when written, 0 when refused with a message and 2 when the outcome is
    // unknown. The unit " l " is stored trimmed and in upper case.
    ASSERT_EQ(GravarAliquotaANP(repositorio, "620001", original, dados, inicio, msg), 1)
        << msg.toStdString();
    // In SQL, joining text with NULL gives NULL, so each amount is turned into the word 'null'
    // first.
    EXPECT_EQ(Connection(banco.Params())
                  .ExecScalar("select UNIDADE_TRIBUTAVEL || '|' || coalesce(cast(ADREM_IBS as "
                              "varchar(20)), 'null') || '|' || coalesce(cast(ADREM_CBS as "
                              "varchar(20)), 'null') from TB_RTC_MONO_REGRA")
                  .toString(),
              "L|null|null")
        << "both amounts left empty are NULL";
    TAliquotaRTC lida = repositorio.Carregar("620001", inicio, 320102001);
    EXPECT_TRUE(lida.Presente);
    EXPECT_FALSE(lida.IBSInformado);
    EXPECT_FALSE(lida.CBSInformado);
    EXPECT_EQ(lida.Unidade, "L");

    // Changed by another session since it was loaded.
    Connection(banco.Params()).ExecSQL("update TB_RTC_MONO_REGRA set ADREM_CBS = 1");
    TAliquotaRTC nova = lida;
    nova.IBSInformado = true;
    nova.IBS = *Currency::Parse("0.1234");
    // The original says that no CBS amount is stored while the row now holds 1; the mismatch stops
    // the write before it can overwrite the other session's change.
    EXPECT_EQ(GravarAliquotaANP(repositorio, "620001", lida, nova, inicio, msg), 0);
    EXPECT_EQ(msg, mensagens_anp_rtc::kAliquotasMudaram);

    // The rule switched to "N" by another user: refused, nothing written.
    lida = repositorio.Carregar("620001", inicio, 320102001);
    // The rates were reloaded just before this, so original and row agree again and only the
    // rule's new 'N' can cause the refusal.
    Connection(banco.Params()).ExecSQL("update TB_RTC_REGRA set IND_MONOFASICO = 'N'");
    nova = lida;
    nova.IBSInformado = true;
    nova.IBS = *Currency::Parse("0.1234");
    EXPECT_EQ(GravarAliquotaANP(repositorio, "620001", lida, nova, inicio, msg), 0);
    EXPECT_EQ(msg, mensagens_anp_rtc::kRegraAlterada);
    EXPECT_EQ(Connection(banco.Params())
                  .ExecScalar("select coalesce(cast(ADREM_IBS as varchar(20)), 'null') from "
                              "TB_RTC_MONO_REGRA")
                  .toString(),
              "null");

    // The rates follow the rule when its start changes and go with it.
    Connection(banco.Params()).ExecSQL("update TB_RTC_REGRA set DT_INI_VIGENCIA = '2027-02-01'");
    // The row is found under the new start without having been written again, so changing the
    // rule's start moves its rates along.
    EXPECT_TRUE(repositorio.Carregar("620001", QDate(2027, 2, 1), 320102001).Presente);
    Connection(banco.Params()).ExecSQL("delete from TB_RTC_REGRA");
    EXPECT_EQ(
        Connection(banco.Params()).ExecScalar("select count(*) from TB_RTC_MONO_REGRA").toInt(), 0);
}

// Arms the relay just before the commit.
class ANPComRelay : public TRepositorioAliquotaANPFireDAC {
public:
    ANPComRelay(Connection& c, testsupport::RelayTcp& r)
        : TRepositorioAliquotaANPFireDAC(c), relay(r) {}

protected:
    // Arming comes right before the commit so that the load and the write pass through the relay
    // undisturbed; armed earlier, the link could break while the outcome was still certain.
    void Confirmar(platform::db::WriteTransaction& t) override {
        relay.Armar();
        t.Commit();
    }

private:
    // Only a reference is held, so the relay must outlive the repository; the test declares it
    // first, and it is therefore destroyed after it.
    testsupport::RelayTcp& relay;
};

TEST(AliquotaANPServidorTest, ALostCommitIsUndetermined) {
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    testsupport::BancoTeste banco(testsupport::BancoTeste::Modo::Servidor);
    Connection(banco.Params())
        .ExecSQL(
            "insert into TB_RTC_REGRA (CCLASSTRIB, DT_INI_VIGENCIA, CST_IBSCBS, "
            "IND_MONOFASICO) values ('620001', '2027-01-01', '620', 'S')");
    EXPECT_TRUE(testsupport::GravacaoForcada(banco.Params()));
    testsupport::RelayTcp relay(banco.Params().port);
    // Only the port changes, so the connection through the relay reaches the same database that
    // was prepared directly.
    platform::db::ConnectionParams viaRelay = banco.Params();
    viaRelay.port = relay.Porta();
    Connection c(viaRelay);
    ANPComRelay repositorio(c, relay);
    const QDate inicio(2027, 1, 1);
    TAliquotaRTC original = repositorio.Carregar("620001", inicio, 1);
    TAliquotaRTC dados = original;
    dados.Unidade = "L";
    QString msg;
    EXPECT_EQ(GravarAliquotaANP(repositorio, "620001", original, dados, inicio, msg), 2);
    EXPECT_TRUE(msg.startsWith(mensagens_anp_rtc::kIndeterminado)) << msg.toStdString();
    // Confirms that the link really was cut, so that the result 2 is not owed to some other
    // failure.
    EXPECT_TRUE(relay.Cortou());
}

}  // namespace
}  // namespace tax

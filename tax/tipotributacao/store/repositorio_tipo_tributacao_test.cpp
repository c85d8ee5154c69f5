/*
 * Runs the tax type repository against a test database together with the validation hook, so each
 * save passes through the same rules and comparison. The fixture opens the database, supplies the
 * tax situations and then opens the save flow. The tests cover the values stored after
 * normalisation, the refusals that must leave the table empty, the next code, the detection of a
 * row changed in the meantime, and the lookups.
 */
#include "tax/tipotributacao/store/repositorio_tipo_tributacao.h"

#include "tax/tipotributacao/testing/repositorio_cadastro_teste.h"

#include <gtest/gtest.h>

namespace tax {
namespace {

using platform::db::Connection;
using A = framework::TAcaoCadastroSimples;
using R = framework::TConfirmacaoCadastro;

Currency P(double v) {
    return Currency::FromDoubleBankers(v);
}

class TipoTributacaoTest : public TTesteRepositorioCadastro<TRegistroTipoTributacao,
                                                            TRepositorioTipoTributacaoRegistro> {
protected:
    // The database must be open before the situations are written, and they must be there before a
    // test saves a tax type that refers to them. "Update or insert" with matching lets a code that
    // already exists be overwritten without a key error.
    void SetUp() override {
        AbrirBanco();
        // The tax situations belong to the products' data; the tests bring their own.
        for (const auto& [codigo, descricao, tributa] :
             {std::tuple{"T", "TRIBUTADO", "S"}, std::tuple{"I", "ISENTO", "N"},
              std::tuple{"F", "SUBSTITUICAO", "N"}, std::tuple{"N", "NAO TRIBUTADO", "N"}})
            Exec(
                "update or insert into TBSITTRIBUTARIA (SIT_IDSITTRIBUTARIA, SIT_DESCRICAO, "
                "SIT_TRIBUTA) "
                "values (?, ?, ?) matching (SIT_IDSITTRIBUTARIA)",
                {codigo, descricao, tributa});
        // Hands over the validation hook, so Salvar rejects and normalises by the rules of
        // ValidarTipoTributacao.
        AbrirFluxo(ValidarTipoTributacao, IdentificarTipoTributacao);
    }
};

// Typed values beside the values expected in the table; nome also becomes part of the description
// and the name of the test case.
struct CasoNormalizacao {
    const char* nome;
    const char* situacao;
    const char* cstb;
    double icme, icms, base;                       // typed
    double icmeGravado, icmsGravado, baseGravada;  // stored
};

class NormalizacaoTest : public TipoTributacaoTest,
                         public ::testing::WithParamInterface<CasoNormalizacao> {};

TEST_P(NormalizacaoTest, StoresTheRatesAndBaseTheSituationAndCSTBAllow) {
    const CasoNormalizacao& c = GetParam();
    TRegistroTipoTributacao d = NovoRegistroTipoTributacao();
    d.Descricao = QString::fromUtf8("Tributação ") + c.nome;
    d.TipoTributacao.Situacao = c.situacao;
    d.TipoTributacao.CSTA = 1;
    d.TipoTributacao.CSTB = c.cstb;
    d.TipoTributacao.ICME = P(c.icme);
    d.TipoTributacao.ICMS = P(c.icms);
    d.TipoTributacao.BaseCalculo = P(c.base);
    QString msg;
    ASSERT_EQ(Salvar(A::csIncluir, {}, d, msg), R::ccConfirmada) << msg.toStdString();
    // The expected values are checked on the row read back from the list, not on d, which the hook
    // has already normalised in memory.
    const TRegistroTipoTributacao lido = LerDaLista(d.Codigo);
    EXPECT_EQ(lido.TipoTributacao.ICME, P(c.icmeGravado));
    EXPECT_EQ(lido.TipoTributacao.ICMS, P(c.icmsGravado));
    EXPECT_EQ(lido.TipoTributacao.BaseCalculo, P(c.baseGravada));
    EXPECT_EQ(lido.TipoTributacao.Situacao, c.situacao);
    EXPECT_EQ(lido.TipoTributacao.CSTB, c.cstb);
    EXPECT_EQ(lido.TipoTributacao.CSTA, 1);
    // Holds only if the subselect found the situation, so it checks the join by code as well as
    // the column.
    EXPECT_EQ(lista.Value("SITUACAO_NOME").toString().isEmpty(), false);
    EXPECT_EQ(lista.Value("TPT_BASECALCULO_TEXTO").toString(), P(c.baseGravada).ToString(2));
}

// The rows cross both rules. "I" with "20" loses the rates 7 and 12 but keeps base 80; "T" with
// "10" keeps 18 and 18 while its base goes from 33.33 to 100, because "10" is not among the
// reducing codes; "I" with "40" loses both, ending with 0, 0 and 100.
INSTANTIATE_TEST_SUITE_P(
    Casos, NormalizacaoTest,
    ::testing::Values(CasoNormalizacao{"TributadoReduzida", "T", "20", 7, 12, 80, 7, 12, 80},
                      CasoNormalizacao{"TributadoIntegral", "T", "00", 7, 12, 80, 7, 12, 100},
                      CasoNormalizacao{"TributadoST", "T", "10", 18, 18, 33.33, 18, 18, 100},
                      CasoNormalizacao{"IsentoReduzida", "I", "20", 7, 12, 80, 0, 0, 80},
                      CasoNormalizacao{"SubstituicaoST70", "F", "70", 5, 5, 60, 0, 0, 60},
                      CasoNormalizacao{"NaoTributadoOutras", "N", "90", 1, 1, 50, 0, 0, 50},
                      CasoNormalizacao{"IsentoIntegral", "I", "40", 7, 7, 80, 0, 0, 100}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(TipoTributacaoTest, TheRulesRefuseBeforeWritingAndTheDeleteIsNotChecked) {
    struct Caso {
        QString descricao, situacao, cstb, esperado;
    };
    const QString faltam = QString::fromUtf8(
        "Preencha os campos obrigatórios:\r\n• Descrição\r\n• Situação tributária\r\n• CST B");
    // The first case leaves three fields empty or blank and expects them in a single message. The
    // next two fill every field but break a length, two characters for the situation and one for
    // CST B. The last has 101 characters, one over the limit.
    const QVector<Caso> casos{
        {"", "", " ", faltam},
        {"Dois", "TT", "00", kConfiraSituacaoCSTB},
        {"Um", "T", "2", kConfiraSituacaoCSTB},
        {QString(101, 'D'), "T", "00",
         QString::fromUtf8("A descrição deve ter até 100 caracteres.")},
    };
    for (const Caso& c : casos) {
        TRegistroTipoTributacao d = NovoRegistroTipoTributacao();
        d.Descricao = c.descricao;
        d.TipoTributacao.Situacao = c.situacao;
        d.TipoTributacao.CSTB = c.cstb;
        QString msg;
        EXPECT_EQ(Salvar(A::csIncluir, {}, d, msg), R::ccRejeitada);
        EXPECT_EQ(msg, c.esperado) << c.situacao.toStdString() << "/" << c.cstb.toStdString();
    }
    // A refusal must come before the insert, so none of the four attempts may leave a row behind.
    EXPECT_EQ(Scalar("select count(*) from TBTIPOTRIBUTACAO").toInt(), 0);

    // A row no rule would accept (two-character situation, no CST B) is still deleted.
    Exec(
        "insert into TBTIPOTRIBUTACAO (TPT_TIPOTRIBUTACAOID, TPT_DESCRICAO, TPT_IDSITTRIBUTARIA) "
        "values (4, '', 'X')");
    TRegistroTipoTributacao antigo = LerDaLista("4");
    QString msg;
    // The row as read serves as both original and data. For csExcluir the hook returns before it
    // looks at either, so the empty description and CST B do not block the delete.
    EXPECT_EQ(Salvar(A::csExcluir, antigo, antigo, msg), R::ccConfirmada) << msg.toStdString();
    EXPECT_EQ(Scalar("select count(*) from TBTIPOTRIBUTACAO").toInt(), 0);
}

TEST_F(TipoTributacaoTest, CodesFollowTheHighestAndEditsCompareEveryField) {
    Exec(
        "insert into TBTIPOTRIBUTACAO (TPT_TIPOTRIBUTACAOID, TPT_DESCRICAO, TPT_IDSITTRIBUTARIA, "
        "TPT_IDCSTA, TPT_IDCSTB, TPT_ICME, TPT_ICMS, TPT_BASECALCULO) values (9, 'Antigo', 'T', "
        "0, '00', 7, 7, 100)");
    TRegistroTipoTributacao d = NovoRegistroTipoTributacao();
    d.Descricao = "Novo";
    QString msg;
    ASSERT_EQ(Salvar(A::csIncluir, {}, d, msg), R::ccConfirmada) << msg.toStdString();
    // The highest stored code is 9, so the new row gets 9 + 1 = 10, and the save writes it back
    // into d.
    EXPECT_EQ(d.Codigo, "10");

    // The row is read while ICMS is still 7, then the table is changed to 12 behind its back. The
    // edit touches only the description, yet it is refused, because the comparison covers the
    // treatment as well; saving it would have put the old rate back.
    const TRegistroTipoTributacao visto = LerDaLista("9");
    Exec("update TBTIPOTRIBUTACAO set TPT_ICMS = 12 where TPT_TIPOTRIBUTACAOID = 9");
    TRegistroTipoTributacao mudado = visto;
    mudado.Descricao = "Antigo 2";
    EXPECT_EQ(Salvar(A::csEditar, visto, mudado, msg), R::ccRejeitada);
    EXPECT_EQ(msg, framework::mensagens_cadastro::kRegistroMudou)
        << "a change of a rate in another session is seen";
}

TEST_F(TipoTributacaoTest, TheLookupsComeFromTheSeededTables) {
    platform::db::MemoryTable situacoes, origens, tributacoes;
    CarregarTabelasTipoTributacao(*conexao, situacoes, origens, tributacoes);
    EXPECT_EQ(origens.RecordCount(), 9);
    ASSERT_TRUE(origens.Locate({"CODIGO"}, {8}));
    EXPECT_TRUE(origens.Value("DESCRICAO").toString().contains("70%"));
    QStringList codigos;
    // The codes are collected in row order and compared as a list, so this checks their ascending
    // order as well as their presence.
    for (int i = 0; i < tributacoes.RecordCount(); ++i) {
        tributacoes.MoveTo(i);
        codigos << tributacoes.Value("CODIGO").toString();
    }
    EXPECT_EQ(codigos, (QStringList{"00", "02", "10", "15", "20", "30", "40", "41", "50", "51",
                                    "53", "60", "61", "70", "90"}));
    ASSERT_TRUE(situacoes.Locate({"CODIGO"}, {"T"}));
    // The classification comes from SIT_TRIBUTA, which is "S" for the situation "T".
    EXPECT_EQ(situacoes.Value("CLASSIFICACAO").toString(), "S");
    EXPECT_EQ(situacoes.RecordCount(), 5) << "T, I, N, F and S ship with the schema";
}

}  // namespace
}  // namespace tax

/*
 * Checks the data module against a test database, and once against a definition that does not
 * exist. One test walks through the correction letter lookup, the progress texts raised by status
 * changes and the failing GTIN write. The steps share one module and one database, so the later
 * lookup relies on the events inserted before it.
 */
#include "invoicing/nfe_dm/store/nf_eletronica.h"

#include <gtest/gtest.h>

#include "dfe/empresa/testing/banco_configuracao_teste.h"
#include "framework/testing/servico_teste.h"

namespace invoicing {
namespace {

class NFEletronicaBanco : public framework::ServicoMensagensTest {
protected:
    dfe::testing::BancoConfiguracao banco_;
};

TEST_F(NFEletronicaBanco, LastCorrectionLetterStatusTextsAndTheGtinFlagsFailure) {
    TNFEletronica dm(banco_.Definicao());
    // No letter yet: sequence 0 and empty texts.
    banco_.Exec("insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE) values (10, 1)");
    TCartaCorrecao c = dm.GetCCeUltima(10, 1);
    EXPECT_EQ(c.Sequencia, 0);
    EXPECT_TRUE(c.TextoCarta.isEmpty() && c.XML.isEmpty());
    // The highest sequence of the note's letters; other events and notes do not count.
    banco_.Exec("insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE) values (10, 2)");
    // Columns are series, sequence, type and text. Sequence 9 is a cancellation and 7 belongs to
    // series 2, so either would win if its filter were dropped. The letters go in as 1, 3, 2, so
    // taking the last one inserted would also fail.
    const char* eventos[][4] = {{"1", "1", "CCE", "primeira"},
                                {"1", "3", "CCE", "terceira"},
                                {"1", "2", "CCE", "segunda"},
                                {"1", "9", "CANC", "cancelamento"},
                                {"2", "7", "CCE", "outra série"}};
    for (const auto& e : eventos)
        banco_.Exec(
            "insert into TB_NFELETRONICA_EVENTO (ID_NFSAIDA, SERIE, SEQUENCIA, TIPO, "
            "OBSERVACAO, XML) values (10, ?, ?, ?, ?, ?)",
            {QString(e[0]).toInt(), QString(e[1]).toInt(), e[2], QString::fromUtf8(e[3]),
             QByteArray("<evento>") + e[3] + "</evento>"});
    c = dm.GetCCeUltima(10, 1);
    EXPECT_EQ(c.Sequencia, 3);
    EXPECT_EQ(c.TextoCarta, "terceira");
    EXPECT_EQ(c.XML, "<evento>terceira</evento>");
    // Back to idle: the wait window gets an empty text.
    QStringList textos;
    // The handler collects each progress text in order, so the count below also proves that two
    // status changes give exactly two calls.
    dm.AoProgresso = [&](const QString& t) { textos << t; };
    dm.FxNFe.SetStatus(dfe::nfe::TStatusFxNFe::stNFeRecepcao);
    dm.FxNFe.SetStatus(dfe::nfe::TStatusFxNFe::stIdle);
    ASSERT_EQ(textos.size(), 2);
    // Only the ending is compared because the environment's line comes before the status text.
    EXPECT_TRUE(textos[0].endsWith("Enviando dados da NFe..."));
    EXPECT_EQ(textos[1], "");
    // The GTIN flag: written, and a failure shown, never raised.
    EXPECT_TRUE(janelas_->Dialogos.isEmpty());
    // The unknown definition makes the write fail at the database, so product 1 need not exist.
    TNFEletronica semBanco(QStringLiteral("DefinicaoInexistente"));
    EXPECT_NO_THROW(semBanco.AtualizarStatusGtinProduto(1, true));
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(janelas_->Dialogos[0].Titulo, "Informação");
    EXPECT_TRUE(janelas_->Dialogos[0].Mensagem.startsWith(
        "Ocorreu o seguinte erro ao atualizar o status do GTIN\r\n"));
    EXPECT_TRUE(
        janelas_->Dialogos[0].Mensagem.endsWith("\r\nEntre em contato com nosso suporte técnico."));
}

}  // namespace
}  // namespace invoicing

/*
 * Checks the web service layouts, the schema names and the event codes of the MDF-e against lists
 * written out by hand, together with the organ and the texts of an event. Layouts and event types
 * are tested from tables of cases, and the schema names by their position in the enumeration. The
 * event codes are read first through the MDF-e's own function and then through the core's
 * registry, which needs the registration to have run before.
 */
#include "transport/mdfe/library/conversions/core/servicos_mdfe.h"

#include <gtest/gtest.h>

#include "transport/mdfe/library/conversions/core/eventos_mdfe.h"
#include "transport/testing/registro_eventos_teste.h"

namespace transport::mdfe {
namespace {

using dfe::TFxTipoEvento;

// Goes from layout to service and schema, and back from service to layout, then tries a value and
// names outside the table.
TEST(ServicosMDFe, EveryLayoutWithItsServiceAndSchema) {
    const struct {
        TLayOutMDFe layout;
        const char* servico;
        TSchemaMDFe schema;
    } casos[] = {
        {TLayOutMDFe::LayMDFeRecepcao, "MDFeRecepcao", TSchemaMDFe::schMDFe},
        {TLayOutMDFe::LayMDFeRetRecepcao, "MDFeRetRecepcao", TSchemaMDFe::schconsReciMDFe},
        {TLayOutMDFe::LayMDFeConsulta, "MDFeConsultaProtocolo", TSchemaMDFe::schconsSitMDFe},
        {TLayOutMDFe::LayMDFeStatusServico, "MDFeStatusServico", TSchemaMDFe::schconsStatServMDFe},
        {TLayOutMDFe::LayMDFeEvento, "RecepcaoEvento", TSchemaMDFe::schEventoMDFe},
        {TLayOutMDFe::LayMDFeConsNaoEnc, "MDFeConsNaoEnc", TSchemaMDFe::schconsMDFeNaoEnc},
        {TLayOutMDFe::LayMDFeDistDFeInt, "MDFeDistDFeInt", TSchemaMDFe::schdistDFeInt},
        {TLayOutMDFe::LayMDFeRecepcaoSinc, "MDFeRecepcaoSinc", TSchemaMDFe::schMDFe},
        {TLayOutMDFe::LayMDFeURLQRCode, "", TSchemaMDFe::schErro},
        {TLayOutMDFe::LayURLConsultaMDFe, "", TSchemaMDFe::schErro},
    };
    for (const auto& c : casos) {
        const QString servico = QString::fromLatin1(c.servico);
        EXPECT_EQ(LayOutToServico(c.layout), servico) << c.servico;
        EXPECT_EQ(LayOutToSchema(c.layout), c.schema) << c.servico;
        // The two address layouts share the empty name, so reading it back could not tell one from
        // the other.
        if (servico.isEmpty())
            continue;
        bool ok = false;
        EXPECT_EQ(ServicoToLayOut(ok, servico), c.layout);
        EXPECT_TRUE(ok);
    }
    // The ten layouts are 0 to 9, so 10 is the first outside. It gets the same empty name and
    // schErro as the address layouts.
    EXPECT_TRUE(LayOutToServico(static_cast<TLayOutMDFe>(10)).isEmpty());
    EXPECT_EQ(LayOutToSchema(static_cast<TLayOutMDFe>(10)), TSchemaMDFe::schErro);

    bool ok = false;
    // The table has "RecepcaoEvento"; the letter case makes no difference.
    EXPECT_EQ(ServicoToLayOut(ok, "RECEPCAOEVENTO"), TLayOutMDFe::LayMDFeEvento);
    EXPECT_TRUE(ok);
    // A service of another document gives the first layout, which is a real one, so a caller has
    // to look at ok.
    EXPECT_EQ(ServicoToLayOut(ok, "NFeAutorizacao"), TLayOutMDFe::LayMDFeRecepcao);
    EXPECT_FALSE(ok);
}

// A name's position must be its member's ordinal in TSchemaMDFe. A member added in the middle of
// the header's list needs its name at the same place here, or the names after it no longer match.
TEST(ServicosMDFe, SchemaTextsAreTheMemberNamesWithoutSch) {
    const char* nomes[] = {"Erro",
                           "MDFe",
                           "EventoMDFe",
                           "consReciMDFe",
                           "consSitMDFe",
                           "consStatServMDFe",
                           "mdfeModalAereo",
                           "mdfeModalAquaviario",
                           "mdfeModalFerroviario",
                           "mdfeModalRodoviario",
                           "evCancMDFe",
                           "evEncMDFe",
                           "evIncCondutorMDFe",
                           "distDFeInt",
                           "consMDFeNaoEnc",
                           "evInclusaoDFeMDFe",
                           "evPagtoOperMDFe",
                           "evConfirmaServMDFe",
                           "evAlteracaoPagtoServMDFe"};
    int i = 0;
    for (const char* nome : nomes)
        EXPECT_EQ(SchemaMDFeToStr(static_cast<TSchemaMDFe>(i++)), QString::fromLatin1(nome));
    // After the 19 names i is 19, the first value past the enumeration, and has no text.
    EXPECT_TRUE(SchemaMDFeToStr(static_cast<TSchemaMDFe>(i)).isEmpty());
    // Named directly, so that one member is also checked without relying on the order.
    EXPECT_EQ(SchemaMDFeToStr(TSchemaMDFe::schevPagtoOperMDFe), "evPagtoOperMDFe");
}

// Reads the codes of the MDF-e's events, then some that are not its own, and last the same
// function by way of the registry.
TEST(EventosMDFe, EveryEventCodeAndTheRegistry) {
    const struct {
        const char* codigo;
        TFxTipoEvento tipo;
    } casos[] = {
        {"-99999", TFxTipoEvento::teNaoMapeado},
        {"110111", TFxTipoEvento::teCancelamento},
        {"110112", TFxTipoEvento::teEncerramento},
        {"110114", TFxTipoEvento::teInclusaoCondutor},
        {"110115", TFxTipoEvento::teInclusaoDFe},
        {"110116", TFxTipoEvento::tePagamentoOperacao},
        {"310112", TFxTipoEvento::teEncerramentoFisco},
        {"510620", TFxTipoEvento::teRegistroPassagemBRId},
        {"110117", TFxTipoEvento::teConfirmaServMDFe},
        {"110118", TFxTipoEvento::teAlteracaoPagtoServMDFe},
    };
    // "-99999" is the code of teNaoMapeado itself and reads with ok true. An unknown code gives
    // that same type, so the type alone doesn't show a miss.
    for (const auto& c : casos) {
        bool ok = false;
        EXPECT_EQ(StrToTpEventoMDFe(ok, QString::fromLatin1(c.codigo)), c.tipo) << c.codigo;
        EXPECT_TRUE(ok) << c.codigo;
    }
    bool ok = true;
    EXPECT_EQ(StrToTpEventoMDFe(ok, "aaa"), TFxTipoEvento::teNaoMapeado);
    EXPECT_FALSE(ok);
    // A CT-e event code is no MDF-e event.
    EXPECT_EQ(StrToTpEventoMDFe(ok, "110110"), TFxTipoEvento::teNaoMapeado);
    EXPECT_FALSE(ok);

    // Called twice on purpose: the second call must leave the reading as it was.
    RegistrarConversoesMDFe();
    RegistrarConversoesMDFe();
    // These readings go through the core by document kind, so they depend on the registration just
    // made. The unknown code shows that the flag comes through cleared as well.
    teste::ConferirLeiturasDoNucleo({
        {"110112", "MDFe", TFxTipoEvento::teEncerramento, true},
        // 110117 is the MDF-e's service confirmation, not the excess baggage of other kinds.
        {"110117", "MDFe", TFxTipoEvento::teConfirmaServMDFe, true},
        {"aaa", "MDFe", TFxTipoEvento::teNaoMapeado, false},
    });
}

// Tries the stored organ against the key, and keys that give no state.
TEST(EventosMDFe, TheOrganFallsBackToTheStateOfTheKey) {
    // The same key gives 31 with no stored organ and loses to a stored 91. "MG" and "-1" are not
    // two digits and give 0, while the lone digit "3" is still read as a number.
    const struct {
        int cOrgao;
        const char* chave;
        int esperado;
    } casos[] = {
        {0, "31251200000000000000580010000000011000000015", 31},
        {0, "MG251200000000000000580010000000011000000015", 0},
        {0, "3", 3},
        {0, "", 0},
        {0, "-1", 0},
        {91, "31251200000000000000580010000000011000000015", 91},
    };
    for (const auto& c : casos)
        EXPECT_EQ(cOrgaoEvento(c.cOrgao, QString::fromLatin1(c.chave)), c.esperado) << c.chave;
}

// Covers the document's own texts, the shared ones that stand behind them, and types without a
// text.
TEST(EventosMDFe, TypeCodeAndTexts) {
    // A null codigo means that the row makes no statement about the type code. teCCe has a code
    // and texts here although StrToTpEventoMDFe refuses "110110": writing is not limited to this
    // document's events, reading is. teNaoMapeado and teVinculoPgto have no text, so their
    // description is empty and the display text says "Não Definido".
    const struct {
        TFxTipoEvento tipo;
        const char* codigo;
        const char* desc;
        const char* descricao;
    } casos[] = {
        {TFxTipoEvento::teCancelamento, "110111", "Cancelamento", "CANCELAMENTO DO MDF-e"},
        {TFxTipoEvento::teEncerramento, "110112", "Encerramento", "ENCERRAMENTO"},
        {TFxTipoEvento::teInclusaoCondutor, "110114", "Inclusao Condutor", "INCLUSAO CONDUTOR"},
        {TFxTipoEvento::teInclusaoDFe, "110115", "Inclusao DF-e", "INCLUSAO DF-e"},
        {TFxTipoEvento::tePagamentoOperacao, "110116", "Pagamento Operacao MDF-e",
         "Pagamento Operacao MDF-e"},
        {TFxTipoEvento::teEncerramentoFisco, "310112", "Encerramento Fisco", "ENCERRAMENTO FISCO"},
        {TFxTipoEvento::teRegistroPassagemBRId, "510620", "Registro de Passagem BRId",
         "REGISTRO DE PASSAGEM BRId"},
        {TFxTipoEvento::teConfirmaServMDFe, "110117", "Confirmacao Servico Transporte",
         "Confirmacao Servico Transporte"},
        {TFxTipoEvento::teAlteracaoPagtoServMDFe, "110118", "Alteracao Pagamento Servico MDFe",
         "Alteracao Pagamento Servico MDFe"},
        {TFxTipoEvento::teCCe, "110110", "Carta de Correcao", "CARTA DE CORREÇÃO ELETRÔNICA"},
        {TFxTipoEvento::teManifDestDesconhecimento, nullptr, "Desconhecimento da Operacao",
         "DESCONHECIMENTO DA OPERAÇÃO"},
        {TFxTipoEvento::teConfInternalizacao, nullptr,
         "Confirmacao de Internalizacao da Mercadoria na SUFRAMA",
         "Confirmacao de Internalizacao da Mercadoria na SUFRAMA"},
        {TFxTipoEvento::teMDFeAutorizado2, nullptr, "MDF-e Autorizado", "MDF-e Autorizado"},
        {TFxTipoEvento::teNaoMapeado, "-99999", "", "Não Definido"},
        {TFxTipoEvento::teVinculoPgto, nullptr, "", "Não Definido"},
    };
    for (const auto& c : casos) {
        // Also keeps a null pointer out of the comparison.
        if (c.codigo) {
            EXPECT_EQ(TipoEvento(c.tipo), QString::fromLatin1(c.codigo)) << c.desc;
        }
        EXPECT_EQ(DescEvento(c.tipo), QString::fromUtf8(c.desc)) << c.desc;
        // Read as UTF-8 because texts such as "CARTA DE CORREÇÃO ELETRÔNICA" have accents, which
        // Latin-1 would split into wrong characters.
        EXPECT_EQ(DescricaoTipoEvento(c.tipo), QString::fromUtf8(c.descricao)) << c.desc;
    }
}

}  // namespace
}  // namespace transport::mdfe

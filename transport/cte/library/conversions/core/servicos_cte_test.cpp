/*
 * Checks the CT-e lookups between enumerations and text: layout to service name and schema, schema
 * to name, event code to event type, and event type to its two texts. Tables of expected rows
 * drive the checks, and values just outside a table then fix the fallback. The readers report
 * success through a bool passed by reference and still return a value on failure, so the checks
 * look at both. One test installs the CT-e event reader in the dfe core and reads codes through
 * the core's own function instead.
 */
#include "transport/cte/library/conversions/core/servicos_cte.h"

#include <gtest/gtest.h>

#include "transport/cte/library/conversions/core/eventos_cte.h"
#include "transport/testing/registro_eventos_teste.h"

namespace transport::cte {
namespace {

using dfe::TFxTipoEvento;

// The table holds the sixteen layouts in enumeration order, so a new layout needs its row at the
// matching position. Each row is checked forward to service name and schema and, where it has a
// service name, back from the name to the layout.
TEST(ServicosCTe, TheLayoutTableRowByRow) {
    struct Linha {
        TLayOutCTe layout;
        const char* servico;
        TSchemaCTe schema;
    };
    const Linha linhas[] = {
        {TLayOutCTe::LayCTeRecepcao, "CTeRecepcao", TSchemaCTe::schCTe},
        {TLayOutCTe::LayCTeRetRecepcao, "CTeRetRecepcao", TSchemaCTe::schconsReciCTe},
        {TLayOutCTe::LayCTeCancelamento, "CTeCancelamento", TSchemaCTe::schcancCTe},
        {TLayOutCTe::LayCTeInutilizacao, "CTeInutilizacao", TSchemaCTe::schInutCTe},
        {TLayOutCTe::LayCTeConsulta, "CTeConsultaProtocolo", TSchemaCTe::schconsSitCTe},
        {TLayOutCTe::LayCTeStatusServico, "CTeStatusServico", TSchemaCTe::schconsStatServCTe},
        {TLayOutCTe::LayCTeCadastro, "CTeConsultaCadastro", TSchemaCTe::schconsCad},
        {TLayOutCTe::LayCTeEvento, "RecepcaoEvento", TSchemaCTe::schEventoCTe},
        {TLayOutCTe::LayCTeEventoAN, "RecepcaoEventoAN", TSchemaCTe::schEventoCTe},
        {TLayOutCTe::LayCTeDistDFeInt, "CTeDistribuicaoDFe", TSchemaCTe::schdistDFeInt},
        {TLayOutCTe::LayCTeRecepcaoOS, "CTeRecepcaoOS", TSchemaCTe::schCTeOS},
        {TLayOutCTe::LayCTeRecepcaoSinc, "CTeRecepcaoSinc", TSchemaCTe::schCTe},
        {TLayOutCTe::LayCTeRecepcaoGTVe, "CTeRecepcaoGTVe", TSchemaCTe::schGTVe},
        {TLayOutCTe::LayCTeURLQRCode, "", TSchemaCTe::schErro},
        {TLayOutCTe::LayURLConsultaCTe, "", TSchemaCTe::schErro},
        {TLayOutCTe::LayCTeRecepcaoSimp, "CTeRecepcaoSimp", TSchemaCTe::schCTeSimp},
    };
    // The row position must equal the enumerator's value: LayCTeRecepcao is row 0 and
    // LayCTeRecepcaoSimp row 15. A member inserted in the middle, or a row out of place, makes the
    // comparison fail from there on.
    int ordinal = 0;
    for (const Linha& l : linhas) {
        EXPECT_EQ(static_cast<int>(l.layout), ordinal++);
        EXPECT_EQ(LayOutCTeToServico(l.layout), l.servico);
        EXPECT_EQ(LayOutCTeToSchema(l.layout), l.schema) << l.servico;
        // The two URL layouts share the empty service name, which therefore cannot lead back to
        // one layout; they are checked in the forward direction only.
        if (*l.servico) {
            // Starts at the opposite of the expected result, so the reader has to set it itself.
            bool ok = false;
            EXPECT_EQ(ServicoToLayOutCTe(ok, l.servico), l.layout) << l.servico;
            EXPECT_TRUE(ok);
            // Service names are read without regard to case: "CTERECEPCAO" must give
            // LayCTeRecepcao just as "CTeRecepcao" does.
            EXPECT_EQ(ServicoToLayOutCTe(ok, QString(l.servico).toUpper()), l.layout);
            EXPECT_TRUE(ok);
        }
    }
    // An unknown name still returns a real layout, the first one, so only ok tells this result
    // from a genuine "CTeRecepcao". It starts true here to prove that the reader clears it.
    bool ok = true;
    EXPECT_EQ(ServicoToLayOutCTe(ok, "NfeRecepcao"), TLayOutCTe::LayCTeRecepcao);
    EXPECT_FALSE(ok);
    // 16 is the first value past the last layout. It must give an empty name and schErro, the same
    // pair the two URL layouts have, and not read beyond the table.
    EXPECT_TRUE(LayOutCTeToServico(static_cast<TLayOutCTe>(16)).isEmpty());
    EXPECT_EQ(LayOutCTeToSchema(static_cast<TLayOutCTe>(16)), TSchemaCTe::schErro);
}

// A sample of schemas, including the first and the last, whose name is the enumerator without
// "sch"; the letters after it keep their case, as in "evCancCTe".
TEST(ServicosCTe, SchemaNamesAreTheMemberWithoutItsPrefix) {
    const std::pair<TSchemaCTe, const char*> nomes[] = {
        {TSchemaCTe::schErro, "Erro"},
        {TSchemaCTe::schCTe, "CTe"},
        {TSchemaCTe::schconsReciCTe, "consReciCTe"},
        {TSchemaCTe::schevCancCTe, "evCancCTe"},
        {TSchemaCTe::schcteModalRodoviarioOS, "cteModalRodoviarioOS"},
        {TSchemaCTe::schevEstornoApropCredPres, "evEstornoApropCredPres"},
    };
    for (const auto& [schema, nome] : nomes)
        EXPECT_EQ(SchemaCTeToStr(schema), nome);
    // Fixes the last ordinal at 34, which makes 35 the first value outside the enumeration. A
    // schema added before or after this one requires both numbers to be looked at again.
    EXPECT_EQ(static_cast<int>(TSchemaCTe::schevEstornoApropCredPres), 34);
    EXPECT_TRUE(SchemaCTeToStr(static_cast<TSchemaCTe>(35)).isEmpty());
}

TEST(ServicosCTe, EventCodesOfTheCTe) {
    // "-99999" is a listed code of its own: it reads as teNaoMapeado with ok true, whereas a code
    // outside the table gives the same type with ok false.
    const std::pair<const char*, TFxTipoEvento> eventos[] = {
        {"-99999", TFxTipoEvento::teNaoMapeado},
        {"110110", TFxTipoEvento::teCCe},
        {"110111", TFxTipoEvento::teCancelamento},
        {"110113", TFxTipoEvento::teEPEC},
        {"110160", TFxTipoEvento::teMultiModal},
        {"110170", TFxTipoEvento::teGTV},
        {"110180", TFxTipoEvento::teComprEntrega},
        {"110181", TFxTipoEvento::teCancComprEntrega},
        {"610110", TFxTipoEvento::tePrestDesacordo},
        {"310610", TFxTipoEvento::teMDFeAutorizado2},
        {"310611", TFxTipoEvento::teMDFeCancelado2},
        {"610111", TFxTipoEvento::teCancPrestDesacordo},
        {"110190", TFxTipoEvento::teInsucessoEntregaCTe},
        {"110191", TFxTipoEvento::teCancInsucessoEntregaCTe},
        {"510630", TFxTipoEvento::teRegistroPassagemMDFe},
        {"110300", TFxTipoEvento::teVinculoPgto},
        {"110301", TFxTipoEvento::teCancVinculoPgto},
        {"211110", TFxTipoEvento::teSolicApropCredPres},
        {"211111", TFxTipoEvento::teSolicEstornoApropCredPres},
    };
    // Each code is read by the CT-e reader and then written back by the core from the resulting
    // type, so a row passes only if both libraries agree on the code.
    for (const auto& [codigo, tipo] : eventos) {
        bool ok = false;
        EXPECT_EQ(StrToTpEventoCTe(ok, codigo), tipo) << codigo;
        EXPECT_TRUE(ok) << codigo;
        // The core's six-digit code of the type is the same code.
        EXPECT_EQ(dfe::TipoEventoToStr(tipo), codigo);
    }
    // Codes the CT-e reader must refuse: two six-digit codes that are not in its table, the empty
    // text, and "11011", which shows that the beginning of a listed code such as "110110" is not
    // enough.
    for (const char* outro : {"210200", "110112", "", "11011"}) {
        bool ok = true;
        EXPECT_EQ(StrToTpEventoCTe(ok, outro), TFxTipoEvento::teNaoMapeado) << outro;
        EXPECT_FALSE(ok) << outro;
    }
}

// A converter the NF-e library might have registered under the same kind: never reached.
TFxTipoEvento SempreCCe(bool& ok, const QString&) {
    // Answers teCCe for whatever text it gets, so a single call to it would show: "110111" would
    // come back as teCCe instead of teCancelamento.
    ok = true;
    return TFxTipoEvento::teCCe;
}

// Once registered, the CT-e reader is reached through dfe::StrToTpEventoDFe by giving the kind
// "CTe" along with the code. The test also fixes that the first converter registered for a kind
// stays in place.
TEST(ServicosCTe, RegistrationWithTheCore) {
    RegistrarConversoesCTe();
    // Each row gives the code, the kind, the expected type and the expected ok. The kind in small
    // letters, "cte", must find the same reader, and a code unknown to the CT-e must fail through
    // the core as it does directly.
    teste::ConferirLeiturasDoNucleo({
        {"110111", "CTe", TFxTipoEvento::teCancelamento, true},
        {"110160", "cte", TFxTipoEvento::teMultiModal, true},
        {"210200", "CTe", TFxTipoEvento::teNaoMapeado, false},
    });

    // A second registration, and another converter under the same kind, change nothing.
    RegistrarConversoesCTe();
    // "CTE" differs from the registered kind only in case, so it counts as the same kind and the
    // converter already there is kept.
    dfe::RegistrarStrToTpEventoDFe(&SempreCCe, "CTE");
    bool ok = false;
    EXPECT_EQ(dfe::StrToTpEventoDFe(ok, "110111", "CTe"), TFxTipoEvento::teCancelamento);
    EXPECT_EQ(dfe::StrToTpEventoDFe(ok, "610110", "CTe"), TFxTipoEvento::tePrestDesacordo);
}

// Every event type listed has two texts: DescEvento gives the one without accents,
// DescricaoTipoEvento the one for reading, which may have accents or capitals. They are compared
// character by character, so a changed letter in either fails.
TEST(EventosCTe, TheTextsOfTheTable) {
    struct Linha {
        TFxTipoEvento tipo;
        const char* descEvento;
        const char* descricao;
    };
    using E = TFxTipoEvento;
    // Different types may share a text: teEPEC and teEPECNFe are both "EPEC", and teMDFeCancelado
    // and teMDFeCancelado2 are both "MDF-e Cancelado". A text therefore does not identify its
    // type, and no reverse lookup is checked.
    const Linha linhas[] = {
        {E::teCCe, "Carta de Correcao", "CARTA DE CORREÇÃO ELETRÔNICA"},
        {E::teCancelamento, "Cancelamento", "CANCELAMENTO DO CT-e"},
        {E::teManifDestConfirmacao, "Confirmacao da Operacao", "CONFIRMAÇÃO DA OPERAÇÃO"},
        {E::teManifDestCiencia, "Ciencia da Operacao", "CIÊNCIA DA OPERAÇÃO"},
        {E::teManifDestDesconhecimento, "Resultonhecimento da Operacao",
         "DESCONHECIMENTO DA OPERAÇÃO"},
        {E::teManifDestOperNaoRealizada, "Operacao nao Realizada", "OPERAÇÃO NÃO REALIZADA"},
        {E::teEncerramento, "Encerramento", "ENCERRAMENTO"},
        {E::teEPEC, "EPEC", "EPEC"},
        {E::teInclusaoCondutor, "Inclusao Condutor", "INCLUSAO CONDUTOR"},
        {E::teMultiModal, "Registro Multimodal", "REGISTRO MULTIMODAL"},
        {E::teRegistroPassagem, "Registro de Passagem", "REGISTRO DE PASSAGEM"},
        {E::teRegistroPassagemBRId, "Registro de Passagem BRId", "REGISTRO DE PASSAGEM BRId"},
        {E::teEPECNFe, "EPEC", "EPEC"},
        {E::teRegistroCTe, "CT-e Autorizado para NF-e", "CT-e Autorizado para NF-e"},
        {E::teRegistroPassagemNFeCancelado, "Registro de Passagem para NF-e Cancelado",
         "Registro de Passagem para NF-e Cancelado"},
        {E::teRegistroPassagemNFeRFID, "Registro de Passagem para NF-e RFID",
         "Registro de Passagem para NF-e RFID"},
        {E::teCTeCancelado, "CT-e Cancelado", "CT-e Cancelado"},
        {E::teMDFeCancelado, "MDF-e Cancelado", "MDF-e Cancelado"},
        {E::teMDFeCancelado2, "MDF-e Cancelado", "MDF-e Cancelado"},
        {E::teVistoriaSuframa, "Vistoria SUFRAMA", "Vistoria SUFRAMA"},
        {E::teConfInternalizacao, "Confirmacao de Internalizacao da Mercadoria na SUFRAMA",
         "Confirmacao de Internalizacao da Mercadoria na SUFRAMA"},
        {E::teCTeAutorizado, "CT-e Autorizado", "CT-e Autorizado"},
        {E::teMDFeAutorizado, "MDF-e Autorizado", "MDF-e Autorizado"},
        {E::teMDFeAutorizado2, "MDF-e Autorizado", "MDF-e Autorizado"},
        {E::tePrestDesacordo, "Prestacao do Servico em Desacordo",
         "Prestação do Serviço em Desacordo"},
        {E::teGTV, "Informacoes da GTV", "Informações da GTV"},
        {E::teAutCteComplementar, "Autorizado CTe Complemetnar", "Autorizado CTe Complementar"},
        {E::teCancCteComplementar, "Cancelado CTe Complementar", "Cancelado CTe Complementar"},
        {E::teCTeSubstituicao, "CTe de Substituicao", "CTe de Substituicao"},
        {E::teCTeAnulacao, "CTe de Anulacao", "CTe de Anulacao"},
        {E::teLiberacaoEPEC, "Liberacao de EPEC", "Liberacao de EPEC"},
        {E::teLiberacaoPrazoCanc, "Liberacao Prazo Cancelamento", "Liberacao Prazo Cancelamento"},
        {E::teAutorizadoRedespacho, "Autorizado Redespacho", "Autorizado Redespacho"},
        {E::teautorizadoRedespIntermed, "Autorizado Redespacho Intermediario",
         "Autorizado Redespacho Intermediario"},
        {E::teAutorizadoSubcontratacao, "Autorizado Subcontratacao", "Autorizado Subcontratacao"},
        {E::teautorizadoServMultimodal, "Autorizado Servico Vinculado Multimodal",
         "Autorizado Servico Vinculado Multimodal"},
        {E::teComprEntrega, "Comprovante de Entrega do CT-e", "Comprovante de Entrega do CT-e"},
        {E::teCancComprEntrega, "Cancelamento do Comprovante de Entrega do CT-e",
         "Cancelamento do Comprovante de Entrega do CT-e"},
        {E::teCancPrestDesacordo, "Cancelamento Prestacao do Servico em Desacordo",
         "Cancelamento Prestacao do Servico em Desacordo"},
        {E::teInsucessoEntregaCTe, "Insucesso na Entrega do CT-e", "Insucesso na Entrega do CT-e"},
        {E::teCancInsucessoEntregaCTe, "Cancelamento do Insucesso de Entrega do CT-e",
         "Cancelamento do Insucesso de Entrega do CT-e"},
        {E::teSolicApropCredPres, "Apropriacao Credito Presumido", "Apropriacao Credito Presumido"},
        {E::teVinculoPgto, "Vinculacao do Pagamento", "Vinculacao do Pagamento"},
        {E::teCancVinculoPgto, "Cancelamento da vinculacao do pagamento",
         "Cancelamento da vinculacao do pagamento"},
        {E::teSolicEstornoApropCredPres, "Estorno da Apropriacao do Credito Presumido",
         "Estorno da Apropriacao do Credito Presumido"},
    };
    for (const Linha& l : linhas) {
        // The expected texts are UTF-8 bytes, hence the explicit conversion before comparing;
        // accented letters take more than one byte.
        EXPECT_EQ(DescEvento(l.tipo), QString::fromUtf8(l.descEvento)) << l.descEvento;
        EXPECT_EQ(DescricaoTipoEvento(l.tipo), QString::fromUtf8(l.descricao)) << l.descricao;
    }
    // Types outside the table.
    for (E tipo : {E::teNaoMapeado, E::tePedProrrog1, E::teCancGenerico}) {
        // The two functions fall back differently: DescEvento returns an empty text, while
        // DescricaoTipoEvento returns a visible one. Callers can test only the first for
        // emptiness.
        EXPECT_TRUE(DescEvento(tipo).isEmpty());
        EXPECT_EQ(DescricaoTipoEvento(tipo), "Não Definido");
    }
}

}  // namespace
}  // namespace transport::cte

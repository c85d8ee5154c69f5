/*
 * Exercises the list rules without a window or a database. The command and filter rules run
 * through tables of cases, while the selection check, the failure texts and the fiscal flag are
 * tested call by call. The command cases start from a few base rows and change one field at a
 * time, so a wrong answer points to one condition. The flag test relies on no reservation being
 * held when it starts and leaves the flag clear for whatever runs next in the process.
 */
#include "nfse/telas/core/regras_lista_nfse.h"

#include "platform/base/recusa.h"

#include <gtest/gtest.h>

namespace nfse {
namespace {

using C = TComandoNFSe;
namespace t = textos_lista_nfse;

// Every right given; the cases take away what they test.
TEstadoListaNFSe Estado(bool selecionado, bool emitida, bool cancelada, bool xml) {
    // Livre stays true and AlteracaoIndeterminada false from the defaults, so neither blocks a
    // command unless a case changes it.
    TEstadoListaNFSe e;
    e.Selecionado = selecionado;
    e.Emitida = emitida;
    e.Cancelada = cancelada;
    e.TemXML = xml;
    e.DireitoIncluir = e.DireitoEditar = e.DireitoExcluir = true;
    return e;
}

TEST(RegrasListaNFSe, EachCommandFollowsTheRowStateAndTheUsersRight) {
    const TEstadoListaNFSe rascunho = Estado(true, false, false, false);
    const TEstadoListaNFSe emitida = Estado(true, true, false, true);
    const TEstadoListaNFSe cancelada = Estado(true, true, true, true);
    // Lacks only the row: the rights are all there, so a refusal on this state comes from the
    // missing selection.
    const TEstadoListaNFSe vazia = Estado(false, false, false, false);
    struct Caso {
        C comando;
        TEstadoListaNFSe estado;
        bool esperado;
        const char* nome;
    };
    // Takes a pointer to member, so one helper can switch off any bool of the state. The state
    // comes by value, which keeps the shared base rows unchanged for the other cases.
    auto sem = [](TEstadoListaNFSe e, bool TEstadoListaNFSe::*campo) {
        e.*campo = false;
        return e;
    };
    auto ocupada = [](TEstadoListaNFSe e) {
        e.Livre = false;
        return e;
    };
    auto indeterminada = [](TEstadoListaNFSe e) {
        e.AlteracaoIndeterminada = true;
        return e;
    };
    // Each command has at least one accepted case, and the refusals differ from an accepted state
    // by the condition under test. The last column is printed when an expectation fails.
    const Caso casos[] = {
        {C::Novo, vazia, true, "new needs no row"},
        {C::Novo, sem(vazia, &TEstadoListaNFSe::DireitoIncluir), false, "new without insert right"},
        {C::Editar, rascunho, true, "edit a draft"},
        {C::Editar, emitida, true, "edit opens an authorised one too"},
        {C::Editar, vazia, false, "edit without a row"},
        {C::Editar, sem(rascunho, &TEstadoListaNFSe::DireitoEditar), false, "edit without right"},
        {C::Excluir, rascunho, true, "delete a draft"},
        {C::Excluir, emitida, false, "delete an emitted one"},
        {C::Excluir, indeterminada(rascunho), false, "delete after an unconfirmed outcome"},
        {C::Excluir, sem(rascunho, &TEstadoListaNFSe::DireitoExcluir), false, "delete w/o right"},
        {C::Enviar, rascunho, true, "send a draft"},
        {C::Enviar, emitida, false, "send an emitted one"},
        {C::Enviar, sem(rascunho, &TEstadoListaNFSe::DireitoEditar), false, "send without right"},
        {C::Recuperar, rascunho, true, "recover a draft"},
        {C::Recuperar, emitida, false, "recover an emitted one"},
        {C::Recuperar, sem(rascunho, &TEstadoListaNFSe::DireitoEditar), false, "recover w/o right"},
        {C::Cancelar, emitida, true, "cancel an emitted one"},
        {C::Cancelar, rascunho, false, "cancel a draft"},
        {C::Cancelar, cancelada, false, "cancel a cancelled one"},
        {C::Cancelar, sem(emitida, &TEstadoListaNFSe::DireitoEditar), false, "cancel w/o right"},
        {C::Visualizar, emitida, true, "view an emitted one"},
        {C::Visualizar, sem(emitida, &TEstadoListaNFSe::TemXML), false, "view without XML"},
        {C::Visualizar, rascunho, false, "view a draft"},
        {C::SalvarXML, cancelada, true, "save the XML of a cancelled one"},
        {C::SalvarXML, rascunho, false, "save without XML"},
        {C::EnviarEmail, emitida, true, "e-mail with XML"},
        {C::EnviarEmail, vazia, false, "e-mail without a row"},
        {C::Fechamento, vazia, true, "closing report needs no row"},
        {C::VerificarStatus, vazia, true, "status needs no row"},
        {C::Clonar, emitida, true, "clone an emitted one"},
        {C::Clonar, indeterminada(emitida), false, "clone after an unconfirmed outcome"},
        {C::Clonar, sem(emitida, &TEstadoListaNFSe::DireitoIncluir), false, "clone w/o right"},
    };
    // Each case runs twice: once as listed, then with Livre off, where even the commands expected
    // to be enabled must be refused.
    for (const auto& c : casos) {
        EXPECT_EQ(ComandoNFSeHabilitado(c.comando, c.estado), c.esperado) << c.nome;
        // While an action runs or an edit tab is open, nothing is enabled.
        EXPECT_FALSE(ComandoNFSeHabilitado(c.comando, ocupada(c.estado))) << c.nome;
    }
}

TEST(RegrasListaNFSe, TheSearchNumberAndThePeriodAreCheckedBeforeAnyQuery) {
    const QDate d1(2027, 1, 1), d31(2027, 1, 31);
    // An empty aviso means the filter is accepted, and numero is compared only then. The row with
    // 45 has neither customer nor dates, which would be refused as a period if the number did not
    // come first; its spaces also show that the text is trimmed. The row with d1 twice fixes that
    // a one-day period is valid, while d31 before d1 is refused.
    struct Caso {
        const char* busca;
        int cliente;
        QDate inicio, fim;
        QString aviso;
        int numero;
    } casos[] = {
        {"0", 0, d1, d31, t::kNumeroInvalido, 0},
        {"-3", 0, d1, d31, t::kNumeroInvalido, 0},
        {"12a", 0, d1, d31, t::kNumeroInvalido, 0},
        {"  45 ", 0, {}, {}, {}, 45},  // a number ignores the customer and the period
        {"", 0, d1, {}, t::kPeriodoInvalido, 0},
        {"", 0, {}, d31, t::kPeriodoInvalido, 0},
        {"", 0, {}, {}, t::kPeriodoInvalido, 0},
        {"", 0, d31, d1, t::kPeriodoInvalido, 0},
        {"", 7, {}, {}, {}, 0},  // a customer alone is enough
        {"", 0, d1, d1, {}, 0},
        {"", 7, d1, d31, {}, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.busca);
        const auto r =
            ConferirFiltrosNFSe(QString::fromLatin1(c.busca), c.cliente, c.inicio, c.fim);
        EXPECT_EQ(r.Aviso, c.aviso);
        // A filter and a warning exclude each other: exactly one of them is present in each
        // result.
        ASSERT_EQ(r.Filtro.has_value(), c.aviso.isEmpty());
        if (r.Filtro) {
            EXPECT_EQ(r.Filtro->Numero, c.numero);
            EXPECT_EQ(r.Filtro->Cliente, c.cliente);
        }
    }
}

TEST(RegrasListaNFSe, TheSelectionIsRefusedWithTheFirstChangeFound) {
    // Turns the outcome into a text that can be compared: the message of the refusal, or an empty
    // string when the selection is accepted. An exception of another type is not caught here and
    // fails the test.
    auto texto = [](int codigo, bool emitida, std::optional<TLinhaConferidaNFSe> linha) {
        try {
            ConferirSelecaoNFSe(codigo, emitida, linha);
        } catch (const platform::base::ERecusa& e) {
            return e.Mensagem();
        }
        return QString();
    };
    // The row passed is present and matches the expected state, so only the code 0 can cause this
    // refusal.
    EXPECT_EQ(texto(0, false, TLinhaConferidaNFSe{}), t::kSelecioneRPS);
    EXPECT_EQ(texto(5, false, std::nullopt), t::kSaiuDaConsulta);
    // Sent by another workstation meanwhile.
    EXPECT_EQ(texto(5, false, TLinhaConferidaNFSe{true, false}), t::kSituacaoMudou);
    // The emission state matches here, which lets the check go on to the cancellation; with false
    // as the expected state the answer would be kSituacaoMudou instead.
    EXPECT_EQ(texto(5, true, TLinhaConferidaNFSe{true, true}), t::kJaCancelada);
    EXPECT_EQ(texto(5, true, TLinhaConferidaNFSe{true, false}), QString());
    EXPECT_EQ(texto(5, false, TLinhaConferidaNFSe{false, false}), QString());
}

TEST(RegrasListaNFSe, AFailedSendSaysWhetherTheNFSeWasAuthorisedAndRecorded) {
    EXPECT_EQ(MensagemFalhaEnvioNFSe(false, false, QStringLiteral("E0001")),
              QStringLiteral("Erro ao enviar NFS-e;\r\nE0001"));
    // A recorded note gets the text about a later step, so the user is not told that the send
    // itself failed.
    EXPECT_EQ(MensagemFalhaEnvioNFSe(true, true, QStringLiteral("DANFSe")),
              QStringLiteral("  NFS-e autorizada e gravada, mas houve falha na etapa posterior:"
                             "\r\n  DANFSe"));
    // Authorised but not recorded is the case where sending again could repeat a note the service
    // already accepted, hence the text that asks to consult it first.
    EXPECT_EQ(MensagemFalhaEnvioNFSe(true, false, QStringLiteral("lock")),
              QStringLiteral("  O servico informou autorizacao, mas nao foi possivel grava-la."
                             "\r\n  Consulte o autorizador antes de tentar reenviar:\r\n  lock"));
}

TEST(RegrasListaNFSe, OneFiscalActionAtATimeInTheWholeProgramAndTheFlagAlwaysRestored) {
    EXPECT_FALSE(OperacaoFiscalNFSeEmCurso());
    try {
        TReservaOperacaoFiscalNFSe primeira;
        EXPECT_TRUE(OperacaoFiscalNFSeEmCurso());
        // The refused second reservation must not release the first one, which the next
        // expectation confirms.
        EXPECT_THROW(TReservaOperacaoFiscalNFSe segunda, std::logic_error);
        EXPECT_TRUE(OperacaoFiscalNFSeEmCurso());
        // Leaves the block by an exception, so the flag is cleared by the destructor of primeira
        // during unwinding and not by a normal end of scope.
        throw std::runtime_error("falha da acao");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(OperacaoFiscalNFSeEmCurso());
}

}  // namespace
}  // namespace nfse

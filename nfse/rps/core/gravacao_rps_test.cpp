// The save of an RPS with a scripted session: permission, an unconfirmed previous save, the
// draft's checks in order, the calculation and the write; the required fields and the defaults
// of a new RPS.
#include "nfse/rps/core/gravacao_rps.h"

#include "nfse/rps/core/testing/valores_rps_teste.h"
#include "platform/base/erro.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QStringList>
#include <functional>

namespace nfse {
namespace {

using teste::M;

// A time of 10:00 gives the dates a fraction, as real drafts have, instead of testing at midnight
// alone.
platform::base::TDateTime Dia(int ano, int mes, int dia) {
    return platform::base::DateTimeToTDateTime(QDate(ano, mes, dia), QTime(10, 0));
}

// A complete draft of 2026 of one line worth 100.00 at ISS 5 %.
TRascunhoRPS Rascunho() {
    TRascunhoRPS r;
    r.Cliente = 7;
    // March 2026 falls under the RTC rules, so the classification below is required for this draft
    // to be complete.
    r.Cadastro = r.Emissao = r.Competencia = Dia(2026, 3, 2);
    r.ServicoNacional = "010101";
    r.NBS = "101011100";
    r.ClassificacaoRTC = "000001";
    r.IndicadorDestinatario = "0";
    // Product 31 with its value and an empty leased good, which is accepted because "010101" is
    // not a lease code.
    r.Itens = {{31, true, {}}};
    r.Totais.ValorServicos = M("100");
    r.Totais.AliquotaISS = M("5");
    return r;
}

// A session that hands out a fixed draft, records the order of its calls and reports success. The
// tests read from it which steps of the save were reached.
class SessaoRoteirizada : public IGravacaoRPS {
public:
    explicit SessaoRoteirizada(TRascunhoRPS r) : rascunho_(std::move(r)) {}
    void LerRascunho(TRascunhoRPS& ARascunho) override {
        chamadas << "ler";
        ARascunho = rascunho_;
    }
    void AplicarPreparacao(const TRascunhoRPS&, const TResultadoCalculoNFSe& ATotais) override {
        chamadas << "preparar";
        // Kept so that a test can compare the totals that the save passed to the session.
        totais = ATotais;
    }
    void GravarRascunho(TResultadoGravacaoRPS& AResultado) override {
        chamadas << "gravar";
        // The 42 is a mark: finding it in the result of GravarRPS shows that the session's outcome
        // came back unchanged.
        AResultado = {TEstadoGravacaoRPS::rpsConfirmado, 42, {}};
    }
    QStringList chamadas;
    TResultadoCalculoNFSe totais;

private:
    TRascunhoRPS rascunho_;
};

TEST(GravacaoRPS, AValidDraftIsWrittenOnceAfterItsCalculation) {
    SessaoRoteirizada s(Rascunho());
    const TResultadoGravacaoRPS r = GravarRPS(s, true, true);
    EXPECT_EQ(r, (TResultadoGravacaoRPS{TEstadoGravacaoRPS::rpsConfirmado, 42, {}}));
    EXPECT_EQ(s.chamadas, (QStringList{"ler", "preparar", "gravar"}));
    // 5 % of 100.00. The net value stays at 100.00, so the ISS is not deducted in this draft.
    EXPECT_EQ(s.totais.ValorISS, M("5"));
    EXPECT_EQ(s.totais.ValorLiquido, M("100"));
}

// Covers the three refusals. Missing permission and an unconfirmed earlier save must not touch the
// session at all, while an invalid draft can be refused only after it has been read.
TEST(GravacaoRPS, RefusalsStopBeforeAnythingIsReadOrWritten) {
    SessaoRoteirizada sem(Rascunho());
    EXPECT_EQ(
        GravarRPS(sem, false, true),
        (TResultadoGravacaoRPS{TEstadoGravacaoRPS::rpsRejeitado, 0,
                               QString::fromUtf8("Operação sem permissão para gravar o RPS.")}));
    EXPECT_TRUE(sem.chamadas.isEmpty());
    SessaoRoteirizada anterior(Rascunho());
    EXPECT_EQ(GravarRPS(anterior, true, false).Mensagem,
              QString::fromUtf8("Confira a gravação anterior do RPS antes de tentar novamente."));
    EXPECT_TRUE(anterior.chamadas.isEmpty());

    TRascunhoRPS vazio = Rascunho();
    // Two fields are missing at once, to show that they are listed in a single message and in the
    // order of the list.
    vazio.Cliente = 0;
    vazio.Itens.clear();
    SessaoRoteirizada rejeitado(vazio);
    const TResultadoGravacaoRPS r = GravarRPS(rejeitado, true, true);
    EXPECT_EQ(r.Estado, TEstadoGravacaoRPS::rpsRejeitado);
    EXPECT_EQ(r.Mensagem, QString::fromUtf8("Preencha os campos obrigatórios:\r\n• Tomador\r\n• Ao "
                                            "menos um serviço"));
    // The draft was read but neither prepared nor written.
    EXPECT_EQ(rejeitado.chamadas, QStringList{"ler"});
}

TEST(GravacaoRPS, TheCalculationAndTheFederalCheckPassThrough) {
    TRascunhoRPS calculo = Rascunho();
    // One cent more than the service value of 100.00, which passes the draft's checks and makes
    // the calculation throw.
    calculo.Totais.DescontoCondicionado = M("100.01");
    SessaoRoteirizada a(calculo);
    EXPECT_THROW(GravarRPS(a, true, true), platform::base::EErro);
    // The exception came before the preparation, so the session was left as it was.
    EXPECT_EQ(a.chamadas, QStringList{"ler"});

    TRascunhoRPS federal = Rascunho();
    // The calculation accepts this draft, so the exception can be pinned to the federal check by
    // its message.
    federal.PISProprio = M("-1");
    SessaoRoteirizada b(federal);
    try {
        GravarRPS(b, true, true);
        // Reached when nothing is thrown; without it the test would pass in silence.
        ADD_FAILURE();
    } catch (const platform::base::EErro& e) {
        EXPECT_EQ(
            e.Mensagem(),
            QString::fromUtf8("Informe os débitos próprios de PIS/Cofins sem valores negativos."));
    }
    EXPECT_EQ(b.chamadas, QStringList{"ler"});
}

TEST(GravacaoRPS, TheRequiredFieldsInTheOrderOfTheList) {
    // Gives the labels of the unfilled fields in list order, so one comparison checks both the
    // content and the order.
    const auto rotulos = [](const TRascunhoRPS& r) {
        QStringList l;
        for (const auto& c : CamposObrigatoriosRPS(r))
            if (!c.Preenchido)
                l << c.Rotulo;
        return l;
    };
    EXPECT_TRUE(rotulos(Rascunho()).isEmpty());
    // With no competence the RTC rules do not apply, so neither the classification nor the
    // recipient shows up among the missing fields.
    const TRascunhoRPS nada;
    EXPECT_EQ(rotulos(nada), QString::fromUtf8("Data de cadastro|Data de emissão|Competência|"
                                               "Tomador|Serviço nacional|NBS|Ao menos um serviço")
                                 .split('|'));

    TRascunhoRPS outro = Rascunho();
    // A single blank must count as missing.
    outro.ClassificacaoRTC = " ";
    outro.DestinatarioSeparado = true;
    outro.IndicadorDestinatario = "1";
    // The second line is complete, so labels for item 1 alone show that the lines are judged
    // separately.
    outro.Itens = {{0, false, {}}, {5, true, {}}};
    EXPECT_EQ(rotulos(outro),
              QString::fromUtf8("Classificação RTC|CPF/CNPJ do destinatário|Nome do destinatário|"
                                "Logradouro do destinatário|Número do destinatário|Bairro do "
                                "destinatário|CEP do destinatário|Município do destinatário|"
                                "Produto do item 1|Valor do item 1")
                  .split('|'));
    // 2025: neither the classification nor the recipient.
    outro.Competencia = Dia(2025, 12, 31);
    EXPECT_EQ(rotulos(outro), (QStringList{"Produto do item 1", "Valor do item 1"}));

    TRascunhoRPS locacao = Rascunho();
    // The blanks around the code must not keep it from being recognised as a lease.
    locacao.ServicoNacional = " 990401 ";
    // The first good is valid. The second has a four-digit NCM, no description and quantity zero,
    // and still yields one label.
    locacao.Itens = {{31, true, {"84713012", "NOTEBOOK", 1}}, {32, true, {"8471", "", 0}}};
    EXPECT_EQ(rotulos(locacao),
              QStringList{"NCM de oito digitos, descricao e quantidade de 1 a 999 do bem 2"});
}

// Follows the order of the checks: a missing required field silences the event and real estate
// messages, but the problem of an adjustment document is added after it.
TEST(GravacaoRPS, RequiredFieldsHideTheOtherChecksButNotTheDocuments) {
    TRascunhoRPS r = Rascunho();
    r.ServicoNacional = "171001";  // an event service without its event
    EXPECT_EQ(ValidarRascunhoRPS(r),
              QStringLiteral("Informe nome, inicio e fim da atividade de evento."));
    // The event is still missing, but its message gives way to that of the required field.
    r.Cliente = 0;
    TDocumentoAjusteNFSe d;
    d.CodigoAjuste = "106";
    r.DocumentosAjuste = {d};
    // Both messages come in one text, the document's on a new line after the list of fields.
    EXPECT_EQ(ValidarRascunhoRPS(r),
              QString::fromUtf8("Preencha os campos obrigatórios:\r\n• Tomador\r\nDocumento de "
                                "ajuste 1. Selecione um tipo de ajuste por documento da NFS-e."));

    TRascunhoRPS condominio = Rascunho();
    // This exact code leads to the condominium check, which finds no municipality in the draft's
    // empty condominium.
    condominio.ServicoNacional = "990501";
    condominio.Totais.AliquotaISS = {};
    EXPECT_EQ(ValidarRascunhoRPS(condominio),
              QStringLiteral("Informe o municipio do imovel do condominio."));
    TRascunhoRPS imovel = Rascunho();
    // The draft is complete in its required fields, so validation gets as far as the real estate
    // check.
    imovel.ServicoNacional = "990302";
    EXPECT_EQ(
        ValidarRascunhoRPS(imovel),
        QStringLiteral(
            "A operacao imobiliaria nao admite ISSQN nem ajustes fora dos dados dos imoveis."));
    // With the customer missing as well, the real estate message must disappear and leave the
    // required field alone.
    imovel.Cliente = 0;
    EXPECT_EQ(ValidarRascunhoRPS(imovel),
              QString::fromUtf8("Preencha os campos obrigatórios:\r\n• Tomador"));
}

TEST(GravacaoRPS, TheDefaultsOfANewRPS) {
    // An afternoon time on the first day of a year: registration and emission must keep it, while
    // the competence must lose it and stay on the same day.
    const platform::base::TDateTime agora =
        platform::base::DateTimeToTDateTime(QDate(2027, 1, 1), QTime(16, 45, 30));
    const TInicioRascunhoRPS i = CriarInicioRascunhoRPS(9, agora, M("2.5"));
    EXPECT_EQ(
        i, (TInicioRascunhoRPS{agora, agora, platform::base::DateToTDateTime(QDate(2027, 1, 1)), 9,
                               1, 1, "0", "N", M("2.5")}));
}

}  // namespace
}  // namespace nfse

/*
 * Decides whether an RPS draft may be saved and drives the save through the editing session. The
 * save reads the draft, validates it, calculates the totals, checks the federal taxes and only
 * then lets the session prepare and write. Validation turns the list of required fields into one
 * message and adds the checks that depend on the service code. Failed validation comes back as a
 * message in the result, while the calculation and the federal check report by exception. The
 * starting values of a new RPS are also built here.
 */
#include "nfse/rps/core/gravacao_rps.h"

#include "nfse/rps/core/calculo_nfse.h"
#include "nfse/rps/core/condominio_nfse.h"
#include "nfse/rps/core/documentos_ajuste.h"
#include "nfse/rps/core/evento_nfse.h"
#include "nfse/rps/core/operacao_imobiliaria.h"
#include "nfse/rps/core/tributacao_federal.h"
#include "nfse/rps/core/validacao_itens_nfse.h"
#include "tax/rtc/core/calculo_rtc.h"

#include <cmath>

namespace nfse {
namespace {

bool Preenchido(const QString& texto) {
    return !texto.trimmed().isEmpty();
}

}  // namespace

QVector<framework::TCampoObrigatorio> CamposObrigatoriosRPS(const TRascunhoRPS& ARascunho) {
    using framework::TCampoObrigatorio;
    const TRascunhoRPS& r = ARascunho;
    const auto u8 = [](const char* texto) { return QString::fromUtf8(texto); };
    // Dates and the customer number count as filled when above zero, texts when something is left
    // after trimming. The order here is the order in which the user reads the missing fields.
    QVector<TCampoObrigatorio> campos = {
        TCampoObrigatorio::Criar(u8("Data de cadastro"), r.Cadastro > 0),
        TCampoObrigatorio::Criar(u8("Data de emissão"), r.Emissao > 0),
        TCampoObrigatorio::Criar(u8("Competência"), r.Competencia > 0),
        TCampoObrigatorio::Criar(u8("Tomador"), r.Cliente > 0),
        TCampoObrigatorio::Criar(u8("Serviço nacional"), Preenchido(r.ServicoNacional)),
        TCampoObrigatorio::Criar(u8("NBS"), Preenchido(r.NBS)),
        TCampoObrigatorio::Criar(u8("Ao menos um serviço"), !r.Itens.empty()),
    };
    // The competence decides, not the emission date: a draft of March 2026 needs the
    // classification and one of December 2025 does not.
    if (tax::RTCVigente(platform::base::TDateTimeToDateTime(r.Competencia))) {
        campos << TCampoObrigatorio::Criar(u8("Classificação RTC"), Preenchido(r.ClassificacaoRTC));
        // Asked just under the RTC rules, so a separate recipient in a 2025 draft adds no required
        // fields.
        if (r.DestinatarioSeparado)
            campos << TCampoObrigatorio::Criar(u8("CPF/CNPJ do destinatário"),
                                               Preenchido(r.DocumentoDestinatario))
                   << TCampoObrigatorio::Criar(u8("Nome do destinatário"),
                                               Preenchido(r.NomeDestinatario))
                   << TCampoObrigatorio::Criar(u8("Logradouro do destinatário"),
                                               Preenchido(r.LogradouroDestinatario))
                   << TCampoObrigatorio::Criar(u8("Número do destinatário"),
                                               Preenchido(r.NumeroDestinatario))
                   << TCampoObrigatorio::Criar(u8("Bairro do destinatário"),
                                               Preenchido(r.BairroDestinatario))
                   << TCampoObrigatorio::Criar(u8("CEP do destinatário"),
                                               Preenchido(r.CEPDestinatario))
                   << TCampoObrigatorio::Criar(u8("Município do destinatário"),
                                               r.MunicipioDestinatario >= 1 &&
                                                   Preenchido(r.CidadeDestinatario) &&
                                                   Preenchido(r.UFDestinatario));
    }
    const bool locacao = CodigoLocacaoBensMoveis(r.ServicoNacional);
    int numero = 0;
    for (const TItemRascunhoRPS& item : r.Itens) {
        // Counted from 1, as the labels show it to the user: the first line is "item 1".
        ++numero;
        campos << TCampoObrigatorio::Criar(QStringLiteral("Produto do item %1").arg(numero),
                                           item.Produto > 0)
               << TCampoObrigatorio::Criar(QStringLiteral("Valor do item %1").arg(numero),
                                           item.TemValor);
        // The three data of the leased good share one entry, so a line with all of them wrong
        // still gives a single label.
        if (locacao)
            campos << TCampoObrigatorio::Criar(
                QStringLiteral("NCM de oito digitos, descricao e quantidade de 1 a 999 do bem %1")
                    .arg(numero),
                BemLocadoValido(item.BemLocado));
    }
    return campos;
}

QString ValidarRascunhoRPS(const TRascunhoRPS& ARascunho) {
    const TRascunhoRPS& r = ARascunho;
    QString mensagem = framework::MensagemCamposObrigatorios(CamposObrigatoriosRPS(r));
    if (mensagem.isEmpty())
        mensagem = ValidarEventoNFSe(r.ServicoNacional, r.Evento);
    // Runs even when a message already exists and receives it by reference: missing fields and
    // document problems reach the user together. The other checks wait for an empty message, so
    // moving this call changes what is reported.
    ValidarDocumentosAjusteRPS(r, mensagem);
    // The whole trimmed code is compared, not a prefix.
    if (mensagem.isEmpty() && r.ServicoNacional.trimmed() == QLatin1String("990501"))
        mensagem = ValidarCondominioDPS(r.Condominio, r.Totais.DescontoCondicionado,
                                        r.Totais.DescontoIncondicionado, r.Totais.ValorServicos);
    if (mensagem.isEmpty() && CodigoOperacaoImobiliaria(r.ServicoNacional))
        mensagem = ValidarOperacaoImobiliariaRPS(r);
    return mensagem;
}

TResultadoGravacaoRPS GravarRPS(IGravacaoRPS& AGravacao, bool APodeGravar,
                                bool AGravacaoAnteriorConfirmada) {
    // Starts as rejected, so the early returns below need to set just the message.
    TResultadoGravacaoRPS resultado;
    if (!APodeGravar) {
        resultado.Mensagem = QString::fromUtf8("Operação sem permissão para gravar o RPS.");
        return resultado;
    }
    // Without this stop, a save whose outcome is unknown could be repeated and the RPS written
    // twice.
    if (!AGravacaoAnteriorConfirmada) {
        resultado.Mensagem =
            QString::fromUtf8("Confira a gravação anterior do RPS antes de tentar novamente.");
        return resultado;
    }
    TRascunhoRPS rascunho;
    AGravacao.LerRascunho(rascunho);
    resultado.Mensagem = ValidarRascunhoRPS(rascunho);
    // Returns before the calculation, so an invalid draft leaves the session read but not changed.
    if (!resultado.Mensagem.isEmpty())
        return resultado;
    // This and the federal check can throw. Both run before AplicarPreparacao, so an exception
    // leaves the session without new totals.
    const TResultadoCalculoNFSe totais = CalcularValoresNFSe(rascunho.Totais);
    ValidarTributacaoFederalRascunho(rascunho);
    AGravacao.AplicarPreparacao(rascunho, totais);
    // The message is empty at this point; the session fills in the outcome, which is returned as
    // it stands.
    AGravacao.GravarRascunho(resultado);
    return resultado;
}

TInicioRascunhoRPS CriarInicioRascunhoRPS(int AUsuario, platform::base::TDateTime AAgora,
                                          Currency AAliquotaISS) {
    TInicioRascunhoRPS inicio;
    inicio.Cadastro = AAgora;
    inicio.Emissao = AAgora;
    // The integer part of a TDateTime is the day, so 2027-01-01 16:45:30 becomes midnight of that
    // date.
    inicio.Competencia = std::trunc(AAgora);
    inicio.Usuario = AUsuario;
    inicio.Regime = 1;
    inicio.FormaRecolhimento = 1;
    inicio.IndicadorDestinatario = QStringLiteral("0");
    inicio.ExportacaoServicos = QStringLiteral("N");
    inicio.AliquotaISS = AAliquotaISS;
    return inicio;
}

}  // namespace nfse

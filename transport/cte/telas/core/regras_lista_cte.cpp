/*
 * Decides what the CT-e list allows and says, using plain values alone: no window, no database and
 * no state beyond constant tables. The row's status and key become a set of flags, and each
 * button's entry points at its flag, so the caller can enable buttons without a switch. A
 * selection that does not fit comes back as a text, while a bad number or period is thrown as
 * std::invalid_argument. For the situation query, the authority's code picks a branch; a denial
 * then takes its text, and an answer of "not found" goes through the re-send and discard rules.
 */
#include "transport/cte/telas/core/regras_lista_cte.h"

#include <iterator>
#include <stdexcept>
#include <utility>

#include "transport/shared/emission/core/valor_do_codigo.h"

namespace transport {

// Both fields are trimmed, so a padded "A" still matches and a key of blanks counts as none.
bool TLinhaListaCTe::AbertoSemChave() const {
    return Existe && Situacao.trimmed() == QLatin1String("A") && Chave.trimmed().isEmpty();
}

// Without a row the status stays empty and matches nothing. Clone, query and XML loading depend
// only on the list having records, and the flags not set here keep their defaults. An "A" row that
// already has a key therefore gets those three but cannot be edited, deleted or sent.
TAcoesListaCTe AcoesListaCTe(const TLinhaListaCTe& Linha, int Registros) {
    TAcoesListaCTe a;
    const QString s = Linha.Existe ? Linha.Situacao.trimmed() : QString();
    const bool naLista = Registros > 0;
    const bool aberto = Linha.AbertoSemChave();
    const bool autorizado = s == QLatin1String("E");
    // A cancelled CT-e can still be viewed, printed and exported, but not mailed, corrected or
    // cancelled again.
    const bool emitido = autorizado || s == QLatin1String("C");
    a.Editar = aberto;
    a.Excluir = aberto;
    a.Clonar = naLista;
    a.Enviar = aberto;
    a.Cancelar = autorizado;
    a.CartaCorrecao = autorizado;
    a.Visualizar = emitido;
    a.Imprimir = emitido;
    a.GerarPDF = emitido;
    a.GerarXML = emitido;
    a.Email = autorizado;
    a.Consultar = naLista;
    a.CarregarXML = naLista;
    return a;
}

namespace {

using C = TComandoCTe;
using A = TAcoesListaCTe;
// Entries are found by Comando, not by position, and a new command needs one here or its lookup
// throws. The last member is a pointer to a flag, read as acoes.*Habilitado. The texts hold
// accented letters, so they must be decoded as UTF-8.
const TBotaoComandoCTe kBotoes[] = {
    {C::Clonar, "cad_Clonar", "Clonar CT-e",
     "Clonar CT-e|Inicia um novo conhecimento com dados do CT-e selecionado.", &A::Clonar},
    {C::Enviar, "btnEnviarCTe", "Enviar CT-e",
     "Enviar CT-e|Inicia a transmissão do conhecimento de transporte selecionado.", &A::Enviar},
    {C::Cancelar, "btnCancelarCTe", "Cancela CT-e",
     "Cancelar CT-e|Inicia o cancelamento do conhecimento de transporte selecionado.",
     &A::Cancelar},
    {C::CartaCorrecao, "btnCartaCorrecao", "Carta de Correção",
     "Carta de correção|Abre a carta de correção do CT-e selecionado.", &A::CartaCorrecao},
    {C::Visualizar, "btnVisualizarCTe", "Visualizar CT-e",
     "Visualizar CT-e|Exibe a prévia do DACTE do conhecimento selecionado.", &A::Visualizar},
    {C::Imprimir, "btnImprimirCTe", "Imprimir CT-e",
     "Imprimir CT-e|Prepara a impressão do DACTE do conhecimento selecionado.", &A::Imprimir},
    {C::GerarPDF, "btnGerarPDF", "Gerar PDF", "Gerar PDF|Gera o PDF do DACTE selecionado.",
     &A::GerarPDF},
    {C::GerarXML, "btnGerarXML", "Gerar XML",
     "Salvar XML|Grava o XML do CT-e selecionado em arquivo.", &A::GerarXML},
    {C::Email, "btnEnviarEmail", "Enviar E-Mail",
     "Enviar por e-mail|Abre o envio do CT-e selecionado por e-mail.", &A::Email},
    {C::Status, "btnStatusServico", "Status webservice CT-e",
     "Status do serviço|Verifica a disponibilidade do serviço de autorização de CT-e.", &A::Status},
    {C::Consultar, "btnConsultarSituacao", "Consultar situação CT-e",
     "Consultar situação|Consulta a situação do CT-e selecionado na SEFAZ.", &A::Consultar},
    {C::CarregarXML, "btnCarregarXML", "Carregar XML de Arquivo",
     "Carregar XML|Permite selecionar um arquivo XML de CT-e.", &A::CarregarXML},
    {C::Inutilizar, "btnInutilizar", "Inutilizar numeração",
     "Inutilizar numeração|Abre a solicitação de inutilização de números de CT-e.", &A::Inutilizar},
    {C::Relatorios, "btnRelatorios", "Relatórios diversos",
     "Relatórios de CT-e|Abre as opções de relatórios dos conhecimentos de transporte.",
     &A::Relatorios},
};

}  // namespace

// The reference points into the constant table and stays valid for the whole run.
const TBotaoComandoCTe& BotaoComandoCTe(TComandoCTe Comando) {
    for (const TBotaoComandoCTe& b : kBotoes)
        if (b.Comando == Comando)
            return b;
    throw std::invalid_argument("comando de CT-e desconhecido");
}

// Send, cancel and correction letter need a current row and at most one selected, so 0 selected
// with a current row is accepted. Print, clone, edit and delete refuse only a multiple selection
// and ignore TemLinha. E-mail needs exactly one selected row, and the file commands take one or
// more.
QString RecusaSelecaoCTe(TSelecaoCTe Comando, int Selecionados, bool TemLinha,
                         const QString& Usuario) {
    switch (Comando) {
        case TSelecaoCTe::Enviar:
            return Selecionados > 1 || !TemLinha
                       ? QStringLiteral("Selecione apenas um CT-e para enviar.")
                       : QString();
        case TSelecaoCTe::Cancelar:
            return Selecionados > 1 || !TemLinha
                       ? QStringLiteral("Selecione apenas um CT-e para cancelar.")
                       : QString();
        case TSelecaoCTe::CartaCorrecao:
            return Selecionados > 1 || !TemLinha
                       ? QStringLiteral("Selecione apenas um CT-e para emitir a Carta de Correção.")
                       : QString();
        case TSelecaoCTe::Imprimir:
            return Selecionados > 1 ? QStringLiteral("Por Favor, selecione apenas 1 registro!")
                                    : QString();
        case TSelecaoCTe::Clonar:
            return Selecionados > 1 ? QStringLiteral("Favor selecionar apenas 1 CTE!") : QString();
        case TSelecaoCTe::Editar:
        case TSelecaoCTe::Excluir:
            return Selecionados > 1
                       ? QStringLiteral("%1, selecione somente um Registro.").arg(Usuario)
                       : QString();
        case TSelecaoCTe::Email:
            return Selecionados != 1
                       ? QStringLiteral("Selecione apenas um CT-e para enviar por e-mail.")
                       : QString();
        case TSelecaoCTe::Arquivos:
            return Selecionados < 1
                       ? QStringLiteral("%1, nenhum registro foi selecionado.").arg(Usuario)
                       : QString();
    }
    return {};
}

// Typed text wins over the filter: " 12 " gives 12, and a blank text with the values 7 and 9 gives
// 7. With neither, the result is 0.
int NumeroBuscaCTe(const QString& Texto, const QStringList& Valores) {
    QString texto = Texto.trimmed();
    if (texto.isEmpty() && !Valores.isEmpty())
        texto = Valores.first().trimmed();
    if (texto.isEmpty())
        return 0;
    bool ok = false;
    const int numero = texto.toInt(&ok);
    // A typed 0 is refused too, because 0 is the result that means no number. Text that is not a
    // number, or too large for an int, fails through ok. The message is stored as UTF-8 bytes, so
    // whoever catches it must decode it that way.
    if (!ok || numero <= 0)
        throw std::invalid_argument(
            QStringLiteral("Informe um número de CT-e válido.").toUtf8().toStdString());
    return numero;
}

// The check comes before the comparison, so a bad period throws even when it equals the current
// one. Equal dates are a valid period of one day. The dates in force are not checked: if they are
// null, any valid period counts as changed.
bool PeriodoCTeAlterado(const QDate& InicioAtual, const QDate& FimAtual, const QDate& Inicio,
                        const QDate& Fim) {
    if (!Inicio.isValid() || !Fim.isValid() || Inicio > Fim)
        throw std::invalid_argument(
            QStringLiteral("Informe o período de emissão em ordem crescente.")
                .toUtf8()
                .toStdString());
    return Inicio != InicioAtual || Fim != FimAtual;
}

QDate InicioPeriodoPadraoCTe(const QDate& Hoje) {
    // Both ends count, hence 29 and not 30: 30 January gives 1 January.
    return Hoje.addDays(-29);
}

// Null, empty and non-digit values leave the code at 0, "CT-e Normal". Only the first character is
// read, so "12" is taken as 1.
QString TextoFinalidadeCTe(const QVariant& Valor) {
    const QString t = Valor.isNull() ? QString() : Valor.toString();
    int codigo = 0;
    if (!t.isEmpty() && t.at(0).isDigit())
        codigo = t.at(0).digitValue();
    static const char* const kFinalidades[] = {
        "CT-e Normal",
        "CT-e de Complemento de Valores",
        "CT-e de Anulação de Valores",
        "CT-e de Substituição",
    };
    // The limit comes from the table's size, so the digits 4 to 9 give an empty text instead of
    // reading past its end.
    return codigo < int(std::size(kFinalidades)) ? QString::fromUtf8(kFinalidades[codigo])
                                                 : QString();
}

// The division drops the part hour: 86399 seconds give 23 and 86400 give 24. An invalid date gives
// 0, which PrazoCancelamentoCTeExcedido treats as within the deadline.
qint64 HorasDesdeAutorizacaoCTe(const QDateTime& Autorizacao, const QDateTime& Agora) {
    if (!Autorizacao.isValid() || !Agora.isValid())
        return 0;
    return Autorizacao.secsTo(Agora) / 3600;
}

// Horas is already cut to whole hours, so above 23 means 24 full hours or more: 23:59:59 passes
// and 24:00:00 does not.
bool PrazoCancelamentoCTeExcedido(qint64 Horas) {
    return Horas > 23;
}

QString MensagemPrazoCancelamentoCTe(const QDateTime& Autorizacao, qint64 Horas) {
    return QStringLiteral(
               "O prazo de cancelamento do CT-e não pode exceder 24 horas da autorização.\r\n"
               "Data e hora da autorização: %1\r\nPrazo decorrido: %2 hora(s).\r\n\r\n"
               "O cancelamento após o prazo regulamentar pode resultar em multa. Deseja "
               "continuar?")
        .arg(Autorizacao.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")))
        .arg(Horas);
}

TRamoConsultaCTe RamoConsultaCTe(int Codigo) {
    using R = TRamoConsultaCTe;
    static const std::pair<int, R> kRamos[] = {
        {100, R::Autorizada}, {150, R::Autorizada}, {101, R::Cancelada},
        {151, R::Cancelada},  {155, R::Cancelada},  {110, R::Denegada},
        {301, R::Denegada},   {302, R::Denegada},   {217, R::NaoLocalizada},
    };
    // A code without a pair falls to Outro.
    return ValorDoCodigo(kRamos, Codigo, R::Outro);
}

// These are the codes RamoConsultaCTe sends to Denegada; one added there needs a text here too, or
// it gives an empty one.
QString TextoDenegacaoCTe(int Codigo) {
    static const std::pair<int, const char*> kDenegacoes[] = {
        {110, "110 - Nota fiscal denegada"},
        {301, "301 - Irregularidade fiscal do emitente"},
        {302, "302 - Irregularidade fiscal do destinatário"},
    };
    // The cast gives the fallback the same pointer type as the table's texts.
    const char* texto = ValorDoCodigo(kDenegacoes, Codigo, static_cast<const char*>(nullptr));
    return texto ? QString::fromUtf8(texto) : QString();
}

// This covers the open row that AbertoSemChave excludes, the one that already holds a key. All
// five conditions must hold, so a single event or a protocol is enough to rule the re-send out.
bool ReenvioOferecidoCTe(const TNaoLocalizadoCTe& l) {
    return l.Situacao.trimmed() == QLatin1String("A") && !l.Chave.trimmed().isEmpty() &&
           l.Protocolo.trimmed().isEmpty() && l.XMLAssinado && l.Eventos == 0;
}

// Builds on the re-send rule, so a recorded refusal alone is not enough; a code of 0 means none
// was recorded.
bool DescarteOferecidoCTe(const TNaoLocalizadoCTe& l) {
    return ReenvioOferecidoCTe(l) && l.CodigoRecusa > 0;
}

// Only 107 shows the average time, and only 108 and 109 set Erro. A code below 1 has a fixed text
// that drops Motivo and Observacao.
TTextoStatusServicoCTe TextoStatusServicoCTe(int Codigo, const QString& Motivo,
                                             const QString& Observacao, int TempoMedio) {
    TTextoStatusServicoCTe t;
    if (Codigo == 107) {
        t.Texto = QStringLiteral("Código:%1\rMensagem: %2\rTempo médio: %3 segundo(s)")
                      .arg(Codigo)
                      .arg(Motivo.trimmed())
                      .arg(TempoMedio);
    } else if (Codigo == 108 || Codigo == 109) {
        t.Erro = true;
        // The two texts go in through one arg call, which fills both places in a single pass, so a
        // "%3" inside Motivo is not replaced by Observacao.
        t.Texto = QStringLiteral("Código:%1\rMotivo: %2\r%3")
                      .arg(Codigo)
                      .arg(Motivo.trimmed(), Observacao.trimmed());
    } else if (Codigo < 1) {
        t.Texto = QStringLiteral("Webservice indisponível e retorno em branco, tente novamente!");
    } else {
        t.Texto = QStringLiteral("Webservice indisponível:\rCódigo:%1\rMotivo: %2\r%3")
                      .arg(Codigo)
                      .arg(Motivo.trimmed(), Observacao.trimmed());
    }
    // An empty Observacao leaves a carriage return at the end, which this removes.
    t.Texto = t.Texto.trimmed();
    return t;
}

namespace textos_lista_cte {

QString NaoLocalizadoAviso() {
    return QStringLiteral(
        "A SEFAZ não localizou o CT-e. Confira a chave e a situação antes de enviar.");
}
// Chave is shown as given, while ReenvioOferecidoCTe tests a trimmed copy, so a padded key keeps
// its blanks here.
QString PerguntaReenvio(const QString& Chave) {
    return QStringLiteral(
               "A SEFAZ não localizou o CT-e. Deseja reenviar o XML assinado da "
               "chave %1?")
        .arg(Chave);
}
QString PerguntaDescarte(const QString& Chave) {
    return QStringLiteral(
               "Deseja descartar a chave %1 para corrigir o CT-e e enviá-lo com uma "
               "nova chave?")
        .arg(Chave);
}
// The advice fits the row rules: once an open row has no key, AbertoSemChave holds again and
// editing and sending are enabled.
QString ChaveDescartada() {
    return QStringLiteral("Chave descartada. Corrija o CT-e e envie novamente.");
}
QString Inutilizacao() {
    return QStringLiteral(
        "Conforme AJUSTE SINIEF Nº 31, DE 23 DE SETEMBRO DE 2022 ficam revogados os dispostivos "
        "de inutilização de numeração instituidos pelo AJUSTE SINIEF Nº 31, DE 23 DE SETEMBRO DE "
        "2022, a partir de 1 de Julho de 2023, portanto, a inutilização de numeração não é mais "
        "necessária conforme legislação vigente na SEFAZ.");
}

}  // namespace textos_lista_cte

}  // namespace transport

/*
 * Works on plain values and on callbacks given by the caller. A cancellation passes through the
 * request check, the transmission and the recording, in that order, and each stage can stop it
 * with its own error. Corrections are checked and cut while they are added, so the list holds
 * items that already fit their widths. The e-mail functions build text from the given data, and
 * the check before an event is sent answers with a message instead of raising.
 */
#include "transport/cte/emission/core/eventos_cte.h"

#include "platform/base/recusa.h"

namespace transport {

using platform::base::EErro;
using platform::base::ERecusa;

void ValidarSolicitacaoCancelamentoCTe(const TSolicitacaoCancelamentoCTe& s) {
    if (s.Justificativa.trimmed().isEmpty())
        throw EArgumentoCTe(QStringLiteral("Informe a justificativa do cancelamento."));
    if (s.Chave.trimmed().isEmpty())
        throw EArgumentoCTe(QStringLiteral("Chave de acesso do CT-e inválida."));
    if (s.Protocolo.trimmed().isEmpty())
        throw EArgumentoCTe(QStringLiteral("Número do protocolo inválido."));
    if (s.XML.trimmed().isEmpty())
        throw EArgumentoCTe(QStringLiteral("XML do CT-e não informado."));
    // Twenty blanks would satisfy this length test; the first check has already refused them.
    if (s.Justificativa.size() < 15)
        throw EArgumentoCTe(
            QStringLiteral("A justificativa deve possuir no mínimo 15 caracteres."));
}

void CancelarCTe(const TSolicitacaoCancelamentoCTe& Solicitacao,
                 const TTransmitirCancelamentoCTe& Transmitir,
                 const TPersistirCancelamentoCTe& Persistir) {
    ValidarSolicitacaoCancelamentoCTe(Solicitacao);
    // Filled by Transmitir through the reference; its Status alone decides whether the
    // cancellation is recorded.
    TDadosEventoCTe evento;
    Transmitir(Solicitacao, evento);
    // 155 is a cancellation registered after the deadline: the authority cancelled it too.
    if (evento.Status != 135 && evento.Status != 155)
        throw EErro(QStringLiteral("Ocorreu o seguinte erro ao cancelar o Conhecimento "
                                   "Eletrônico:\r\nCódigo: %1\r\nMotivo: %2")
                        .arg(evento.Status)
                        .arg(evento.Motivo));
    // Only the recording is inside the try: an exception from Transmitir leaves with its own type
    // and text, because at that point no registration has been read. From here on the authority
    // has registered the event, so a failure must not look like a refused cancellation that can
    // simply be repeated.
    try {
        Persistir(evento, Solicitacao.XML);
    } catch (const std::exception& e) {
        // An EErro carries its text as a QString; any other standard exception has only what(),
        // read here as UTF-8.
        const auto* erro = dynamic_cast<const EErro*>(&e);
        throw ECancelamentoCTePendenteConferencia(
            QStringLiteral("A SEFAZ registrou o cancelamento no protocolo %1. Consulte a situação "
                           "antes de tentar novamente. %2")
                .arg(evento.Protocolo, erro ? erro->Mensagem() : QString::fromUtf8(e.what())));
    }
}

QString TCampoCartaCorrecaoCTe::DescricaoCompleta() const {
    // Padding applies inside 0..999, so 7 gives "007" and 76 gives "076", while 1234 and -5 are
    // written as they are.
    const QString numero = Coluna >= 0 && Coluna <= 999
                               ? QStringLiteral("%1").arg(Coluna, 3, 10, QLatin1Char('0'))
                               : QString::number(Coluna);
    return numero + QStringLiteral(" | ") + GrupoDescricao + QStringLiteral(" | ") + Descricao;
}

// Copies what it needs from Campo and does not keep the pointer, so the caller may release the
// field afterwards. Both checks run before anything is appended, which leaves the list unchanged
// on a refusal. The same field may be added twice and then gives two items.
void TCorrecoesCTe::Adicionar(const TCampoCartaCorrecaoCTe* Campo, const QString& Conteudo) {
    if (!Campo)
        throw ERecusa(QStringLiteral("Informe o campo que deve ser corrigido."));
    if (Conteudo.trimmed().isEmpty())
        throw ERecusa(QStringLiteral("Informe o conteúdo da correção."));
    TItemEventoCTe item;
    item.Coluna = Campo->Coluna;
    // left() returns a shorter text whole, so only longer texts lose their end, and they lose it
    // without a message. Leading blanks of the content count towards its 200 characters.
    item.Grupo = Campo->Grupo.left(20);
    item.Campo = Campo->Campo.left(20);
    item.Descricao = Campo->Descricao.left(100);
    item.Conteudo = Conteudo.left(200);
    itens_.append(item);
}

// An index outside the list is ignored. After a removal the later items move down by one, so an
// index held by the caller must be taken again.
void TCorrecoesCTe::Remover(int Indice) {
    if (Indice >= 0 && Indice < itens_.size())
        itens_.removeAt(Indice);
}

QString TelefoneEmailCTe(const QString& Fone) {
    const QString mascara = QStringLiteral("(0xx**) ****.****");
    QString digitos;
    for (const QChar c : Fone)
        if (c.isDigit())
            digitos += c;
    // Two for the area code and four for each half of the number, ten in all; counting them keeps
    // the width tied to the mask.
    const int posicoes = static_cast<int>(mascara.count(QLatin1Char('*')));
    // The last ten digits are kept and missing ones become blanks on the left, so 551133334444
    // gives 1133334444 and then "(0xx11) 3333.4444". The result is exactly as long as the number
    // of '*', which keeps at(i++) below in range.
    digitos = digitos.right(posicoes).rightJustified(posicoes, QLatin1Char(' '));
    QString r;
    int i = 0;
    for (const QChar c : mascara)
        r += c == QLatin1Char('*') ? digitos.at(i++) : c;
    return r;
}

// Every line is present whatever the data holds: an empty field leaves its label or an empty line,
// so positions do not shift. Number 123 is written as 000000123 and series 1 as 001.
QStringList MontarCorpoEmailCTe(const TDadosEmailCTe& d) {
    // An invalid QDate formats to an empty text, which leaves only the label on its line.
    const QString data = QStringLiteral("dd/MM/yyyy");
    return {QStringLiteral("Prezados,"),
            QString(),
            QStringLiteral("Vocês estão recebendo o arquivo XML referente a seguinte Conhecimento "
                           "Eletrônico:"),
            QStringLiteral("Número:") + QStringLiteral("%1").arg(d.Numero, 9, 10, QLatin1Char('0')),
            QStringLiteral("Série: ") + QStringLiteral("%1").arg(d.Serie, 3, 10, QLatin1Char('0')),
            QStringLiteral("Data de Emissão: ") + d.Emissao.toString(data),
            QStringLiteral("Emitente: ") + d.Emitente,
            QStringLiteral("Destinatário: ") + d.Destinatario,
            QString(),
            QStringLiteral("Autorizado em: ") + d.Autorizacao.toString(data),
            QStringLiteral("Número do protocolo: ") + d.Protocolo,
            QStringLiteral("Chave de acesso: ") + d.Chave,
            QString(),
            QStringLiteral("Além disso, junto a mercadoria seguirá o CT-e (Documento Auxiliar do "
                           "Conhecimento Eletrônico), impresso em papel que acompanha o "
                           "transporte."),
            QString(),
            QStringLiteral("O arquivo XML anexado deve ser armazenado eletronicamente por sua "
                           "empresa pelo prazo de 05 (cinco) anos, conforme previsto na legislação "
                           "tributária Artigo. 173 do Código Tributário Nacional e § 4º da Lei "
                           "5.172 de 25/10/1966."),
            QString(),
            QStringLiteral("O CT-e em papel pode ser arquivado para apresentação ao fisco quando "
                           "solicitado. Todavia, se sua Empresa também for emitente de CT-e, o "
                           "arquivamento eletrônico do XML de seus fornecedores é obrigatório, "
                           "sendo passível de fiscalização."),
            QString(),
            QStringLiteral("Para se certificar que esta CT-e é válido, queira por favor consultar "
                           "sua autenticidade no portal nacional do conhecimento eletrônico em ") +
                d.Portal + QStringLiteral(", utilizando a chave de acesso contida no CT-e."),
            QString(),
            QString(),
            QStringLiteral("Atenciosamente,"),
            QString(),
            d.Emitente,
            d.Cidade + QStringLiteral("/") + d.UF,
            TelefoneEmailCTe(d.Fone),
            QString(),
            QString(),
            QString(),
            QString(30, QLatin1Char('-')),
            QStringLiteral("Enviado automaticamente por:"),
            QString(),
            d.Produto,
            d.EmailSuporte,
            d.SiteSuporte,
            d.FoneSuporte,
            QString()};
}

// The address is tested first, so its message wins when both are blank. Only presence is tested,
// not the form of the address or of the XML.
QString ValidarEnvioEmailEvento(const QString& Email, const QString& XMLEvento) {
    if (Email.trimmed().isEmpty())
        return QStringLiteral("Email não foi informado!");
    if (XMLEvento.trimmed().isEmpty())
        return QStringLiteral("Evento não possui arquivo XML");
    return {};
}

}  // namespace transport

/*
 * Turns an event type into its texts and supplies the fallbacks for two fields of the event
 * object. DescricoesDe is the one table behind both texts: DescricaoEventoNFe, and through it
 * DescEvento, take the text for descEvento, while DescricaoTipoEvento takes the printed name. A
 * cOrgao left at 0 is worked out from chNFe, and an empty condition of use is replaced by
 * kXCondUsoCCe. No call keeps a result for the next one, so each answer follows the argument or
 * the object's current fields.
 */
#include "dfe/nfe/events/core/evento_nfe.h"

namespace dfe::nfe {

// The adjacent literals join into one string without line breaks. Each piece but the last ends in
// a space; dropping one would run two words together in the stored text.
const QString kXCondUsoCCe = QStringLiteral(
    "A Carta de Correcao e disciplinada pelo paragrafo 1o-A do art. 7o do Convenio S/N, de 15 "
    "de dezembro de 1970 e pode ser utilizada para regularizacao de erro ocorrido na emissao de "
    "documento fiscal, desde que o erro nao esteja relacionado com: I - as variaveis que "
    "determinam o valor do imposto tais como: base de calculo, aliquota, diferenca de preco, "
    "quantidade, valor da operacao ou da prestacao; II - a correcao de dados cadastrais que "
    "implique mudanca do remetente ou do destinatario; III - a data de emissao ou de saida.");

// The replacement happens only on assignment: a TDetEvento whose setter was never called still
// returns an empty text. The setter does not know the event type, so an empty value brings in the
// correction letter's text for any type.
void TDetEvento::SetxCondUso(const QString& value) {
    xCondUso_ = value.isEmpty() ? kXCondUsoCCe : value;
}

// The result is worked out at each call and not stored, so chNFe may be assigned before or after
// SetcOrgao.
int TInfEvento::cOrgao() const {
    // A stored 0 cannot be told from a code that was never set; both go on to the key.
    if (cOrgao_ != 0)
        return cOrgao_;
    bool ok = false;
    // A key starting with "3524" gives "35" and so 35. left(2) on a shorter key returns what there
    // is, and an empty or non-numeric start makes toInt clear ok, which ends in 0.
    const int uf = chNFe.left(2).toInt(&ok);
    return ok ? uf : 0;
}

namespace {

// The description written into descEvento and the printed one ("the same" when null).
struct Descricao {
    // Must not be null, because DescricaoTipoEvento falls back to it without a further check. Both
    // pointers refer to string literals, so a Descricao can be copied and returned freely.
    const char* evento;
    const char* impressa;
};

// One entry serves both the XML text and the printed name, so a new event type needs a single case
// here. Changing a first text changes what DescEvento returns, and also the printed name wherever
// the second is null.
Descricao DescricoesDe(TFxTipoEvento tipo) {
    using T = TFxTipoEvento;
    switch (tipo) {
        case T::teCCe:
            return {"Carta de Correcao", "CARTA DE CORREÇÃO ELETRÔNICA"};
        case T::teCancelamento:
            return {"Cancelamento", "CANCELAMENTO DE NF-e"};
        case T::teManifDestConfirmacao:
            return {"Confirmacao da Operacao", "CONFIRMAÇÃO DA OPERAÇÃO"};
        case T::teManifDestCiencia:
            return {"Ciencia da Operacao", "CIÊNCIA DA OPERAÇÃO"};
        case T::teManifDestDesconhecimento:
            return {"Desconhecimento da Operacao", "DESCONHECIMENTO DA OPERAÇÃO"};
        case T::teManifDestOperNaoRealizada:
            return {"Operacao nao Realizada", "OPERAÇÃO NÃO REALIZADA"};
        case T::teEncerramento:
            return {"Encerramento", "ENCERRAMENTO"};
        // Types that differ in code but share their wording are stacked on one entry, as here and
        // for the MDF-e, extension request and tax authority events.
        case T::teEPEC:
        case T::teEPECNFe:
            return {"EPEC", "EPEC"};
        case T::teInclusaoCondutor:
            return {"Inclusao Condutor", "INCLUSAO CONDUTOR"};
        case T::teMultiModal:
            return {"Registro Multimodal", "REGISTRO MULTIMODAL"};
        case T::teRegistroPassagem:
            return {"Registro de Passagem", "REGISTRO DE PASSAGEM"};
        case T::teRegistroPassagemBRId:
            return {"Registro de Passagem BRId", "REGISTRO DE PASSAGEM BRId"};
        case T::teRegistroPassagemNFe:
            return {"Registro de Passagem NF-e", "REGISTRO DE PASSAGEM NF-e"};
        case T::teRegistroCTe:
            return {"CT-e Autorizado para NF-e", nullptr};
        case T::teRegistroPassagemNFeCancelado:
            return {"Registro de Passagem para NF-e Cancelado", nullptr};
        case T::teRegistroPassagemNFeRFID:
            return {"Registro de Passagem para NF-e RFID", nullptr};
        case T::teCTeCancelado:
            return {"CT-e Cancelado", nullptr};
        case T::teMDFeCancelado:
        case T::teMDFeCancelado2:
            return {"MDF-e Cancelado", nullptr};
        case T::teVistoriaSuframa:
            return {"Vistoria SUFRAMA", nullptr};
        case T::tePedProrrog1:
        case T::tePedProrrog2:
            return {"Pedido de Prorrogacao", nullptr};
        case T::teCanPedProrrog1:
        case T::teCanPedProrrog2:
            return {"Cancelamento de Pedido de Prorrogacao", nullptr};
        case T::teEventoFiscoPP1:
        case T::teEventoFiscoPP2:
        case T::teEventoFiscoCPP1:
        case T::teEventoFiscoCPP2:
            return {"Evento Fisco", nullptr};
        case T::teConfInternalizacao:
            return {"Confirmacao de Internalizacao da Mercadoria na SUFRAMA", nullptr};
        case T::teCTeAutorizado:
            return {"CT-e Autorizado", nullptr};
        case T::teMDFeAutorizado:
        case T::teMDFeAutorizado2:
            return {"MDF-e Autorizado", nullptr};
        case T::teCancSubst:
            return {"Cancelamento por substituicao", nullptr};
        case T::teComprEntrega:
            return {"Comprovante de Entrega do CT-e", nullptr};
        case T::teComprEntregaNFe:
            return {"Comprovante de Entrega da NF-e", nullptr};
        case T::teCancComprEntregaNFe:
            return {"Cancelamento Comprovante de Entrega da NF-e", nullptr};
        case T::teAtorInteressadoNFe:
            return {"Ator interessado na NF-e", nullptr};
        case T::teInsucessoEntregaNFe:
            return {"Insucesso na Entrega da NF-e", nullptr};
        case T::teCancInsucessoEntregaNFe:
            return {"Cancelamento Insucesso na Entrega da NF-e", nullptr};
        case T::teConcFinanceira:
            return {"ECONF", nullptr};
        case T::teCancConcFinanceira:
            return {"Cancelamento Conciliação Financeira", nullptr};
        // The two texts differ in word order and not just in capitals, so the second one has to be
        // given.
        case T::teCancGenerico:
            return {"Cancelamento de Evento", "Evento de Cancelamento"};
        case T::tePagIntegLibCredPresAdq:
            return {
                "Informação de efetivo pagamento integral para liberar crédito presumido do "
                "adquirente",
                nullptr};
        case T::teImporALCZFM:
            return {"Importação em ALC/ZFM não convertida em isenção", nullptr};
        case T::tePerecPerdaRouboFurtoTranspContratFornec:
            return {
                "Perecimento, perda, roubo ou furto durante o transporte contratado pelo "
                "fornecedor",
                nullptr};
        case T::teFornecNaoRealizPagAntec:
            return {"Fornecimento não realizado com pagamento antecipado", nullptr};
        case T::teSolicApropCredPres:
            return {"Solicitação de Apropriação de crédito presumido", nullptr};
        case T::teDestItemConsPessoal:
            return {"Destinação de item para consumo pessoal", nullptr};
        case T::tePerecPerdaRouboFurtoTranspContratAqu:
            return {
                "Perecimento, perda, roubo ou furto durante o transporte contratado pelo "
                "adquirente",
                nullptr};
        case T::teAceiteDebitoApuracaoNotaCredito:
            return {"Aceite de débito na apuração por emissão de nota de crédito", nullptr};
        case T::teImobilizacaoItem:
            return {"Imobilização de Item", nullptr};
        case T::teSolicApropCredCombustivel:
            return {"Solicitação de Apropriação de Crédito de Combustível", nullptr};
        case T::teSolicApropCredBensServicos:
            return {
                "Solicitação de Apropriação de Crédito para bens e serviços que dependem de "
                "atividade do adquirente",
                nullptr};
        case T::teManifPedTransfCredIBSSucessao:
            return {
                "Manifestação sobre Pedido de Transferência de Crédito de IBS em Operação de "
                "Sucessão",
                nullptr};
        case T::teManifPedTransfCredCBSSucessao:
            return {
                "Manifestação sobre Pedido de Transferência de Crédito de CBS em Operação de "
                "Sucessão",
                nullptr};
        case T::teAtualizacaoDataPrevisaoEntrega:
            return {"Atualização da Data de Previsão de Entrega", "Não Definido"};
        case T::teVinculoPgto:
            return {"Vinculacao Pagamento", nullptr};
        case T::teCancVinculoPgto:
            return {"Cancelamento Vinculacao Pagamento", nullptr};
        // Catches teNaoMapeado and every other type without a case. The first text is empty rather
        // than null, so descEvento comes out empty while the printed name still shows something.
        default:
            return {"", "Não Definido"};
    }
}

}  // namespace

// The table holds accented letters as plain char literals, so they must be decoded as UTF-8; a
// Latin-1 conversion would garble texts such as "Imobilização de Item".
QString DescricaoEventoNFe(TFxTipoEvento tipo) {
    return QString::fromUtf8(DescricoesDe(tipo).evento);
}

// Derived from tpEvento alone. The detEvento.descEvento read from a stored event is not consulted,
// so the two can differ.
QString TInfEvento::DescEvento() const {
    return DescricaoEventoNFe(tpEvento);
}

// An exception derived from std::exception in the conversion becomes an empty string, so callers
// must test for empty instead of catching.
QString TInfEvento::TipoEvento() const {
    try {
        return TipoEventoToStr(tpEvento);
    } catch (const std::exception&) {
        return QString();
    }
}

// For teCCe the second text exists and "CARTA DE CORREÇÃO ELETRÔNICA" is returned; for
// teCTeAutorizado it is null, so the first text, "CT-e Autorizado", is printed.
QString TInfEvento::DescricaoTipoEvento(TFxTipoEvento tipoEvento) {
    const Descricao d = DescricoesDe(tipoEvento);
    return QString::fromUtf8(d.impressa ? d.impressa : d.evento);
}

}  // namespace dfe::nfe

/*
 * Supplies the fixed legal texts, the derived header values and the detail-group table of the CT-e
 * event. The event type drives nearly everything: TInfEvento passes it to the shared code and
 * description tables, and DetalheDoEventoCTe uses it to find the group element and schema.
 * GrupoDoEvento narrows that lookup to a name, optionally leaving out groups the request writer
 * does not write. Apart from the constants and the static table nothing is stored here, so results
 * follow the event's current fields.
 */
#include "transport/cte/library/events/core/evento_cte.h"

#include "transport/cte/library/conversions/core/eventos_cte.h"
#include "transport/shared/documento/core/documento_transporte_codigos.h"

namespace transport::cte {

// Goes into the request exactly as it stands, without accents, and the golden test repeats it, so
// any edit must be made in both. As a namespace-scope QString it should not be read while static
// objects of other sources are being initialised.
const QString kXCondUsoCTe = QStringLiteral(
    "A Carta de Correcao e disciplinada pelo Art. 58-B do CONVENIO/SINIEF 06/89: Fica "
    "permitida a utilizacao de carta de correcao, para regularizacao de erro ocorrido na "
    "emissao de documentos fiscais relativos a prestacao de servico de transporte, desde "
    "que o erro nao esteja relacionado com: I - as variaveis que determinam o valor do "
    "imposto tais como: base de calculo, aliquota, diferenca de preco, quantidade, valor da "
    "prestacao;II - a correcao de dados cadastrais que implique mudanca do emitente, "
    "tomador, remetente ou do destinatario;III - a data de emissao ou de saida.");

// The dashes after "I" and "II" are en dashes (U+2013), kept as UTF-8.
const QString kXDecPagCTe = QString::fromUtf8(
    "Declaro, para fins de apropriacao do credito presumido solicitado, relativo a operacao "
    "registrada no documento fiscal eletronico a que se refere este evento: I – ja ter "
    "efetuado o pagamento integral do valor da prestacao do servico ao transportador, nos "
    "termos do art. 126, paragrafo 5o, II, da Lei Complementar no 214, de 16 de janeiro de "
    "2025; II – estar ciente de que a prestacao de declaracao falsa sujeita-me as "
    "penalidades administrativas e sancoes penais previstas na legislacao, sem prejuizo do "
    "estorno do credito indevidamente apropriado com os acrescimos legais.");

int TInfEvento::cOrgao() const {
    if (cOrgao_ != 0)
        return cOrgao_;
    const QString uf = chCTe.left(2);
    // isDigit() also accepts digits of other scripts, all of which lie above '9'; the extra
    // comparisons keep only 0 to 9. A key starting "3526" gives 35, while an empty key or one
    // starting "CTe35" gives 0.
    if (uf.size() != 2 || !uf[0].isDigit() || !uf[1].isDigit() || uf[0].unicode() > '9' ||
        uf[1].unicode() > '9')
        return 0;
    return uf.toInt();
}

QString TInfEvento::DescEvento() const {
    // The qualification is needed because the member's name hides the free function of the same
    // name.
    return transport::cte::DescEvento(tpEvento);
}

QString TInfEvento::TipoEvento() const {
    return documento::CodigoDoTipoEvento(tpEvento);
}

QString TInfEvento::DescricaoTipoEvento(dfe::TFxTipoEvento tipoEvento) {
    // Without the qualification this would call itself without end, as the member has the same
    // name and parameter.
    return transport::cte::DescricaoTipoEvento(tipoEvento);
}

const eventos::TDetalheEvento<TSchemaCTe>* DetalheDoEventoCTe(dfe::TFxTipoEvento tipo) {
    using E = dfe::TFxTipoEvento;
    using S = TSchemaCTe;
    // Static, so that a row handed out by pointer outlives the call. Rows ending in false have no
    // request schema and are not written in requests. A new type needs its row here.
    static constexpr eventos::TDetalheEvento<TSchemaCTe> kDetalhes[] = {
        {E::teCCe, S::schevCCeCTe, "evCCeCTe"},
        {E::teCancelamento, S::schevCancCTe, "evCancCTe"},
        {E::teEPEC, S::schevEPECCTe, "evEPECCTe"},
        {E::teMultiModal, S::schevRegMultimodal, "evRegMultimodal"},
        {E::teRegistroPassagem, S::schErro, "evCTeRegPassagem", false},
        {E::tePrestDesacordo, S::schevPrestDesacordo, "evPrestDesacordo"},
        {E::teCancPrestDesacordo, S::schevCancPrestDesacordo, "evCancPrestDesacordo"},
        {E::teGTV, S::schevGTV, "evGTV"},
        {E::teMDFeAutorizado2, S::schErro, "evCTeAutorizadoMDFe", false},
        {E::teComprEntrega, S::schevCECTe, "evCECTe"},
        {E::teCancComprEntrega, S::schevCancCECTe, "evCancCECTe"},
        {E::teInsucessoEntregaCTe, S::schevIECTe, "evIECTe"},
        {E::teCancInsucessoEntregaCTe, S::schevCancIECTe, "evCancIECTe"},
        {E::teRegistroPassagemMDFe, S::schErro, "evCTeRegPassagemAutoMDFe", false},
        {E::teVinculoPgto, S::schevVincPgto, "evVincPgto"},
        {E::teCancVinculoPgto, S::schevCancVincPgto, "evCancVincPgto"},
        {E::teSolicApropCredPres, S::schevApropriaCredPres, "evApropriaCredPres"},
        {E::teSolicEstornoApropCredPres, S::schevEstornoApropCredPres, "evEstornoApropCredPres"},
    };
    return eventos::DetalheDoTipoEvento(kDetalhes, tipo);
}

const char* GrupoDoEvento(dfe::TFxTipoEvento tipo, bool soEscritos) {
    const eventos::TDetalheEvento<TSchemaCTe>* d = DetalheDoEventoCTe(tipo);
    // d is tested before any field is read, so an unlisted type gives null. teRegistroPassagem
    // gives null when soEscritos is true and "evCTeRegPassagem" when it is false; teGTV gives
    // "evGTV" either way.
    return d && (d->escrito || !soEscritos) ? d->grupo : nullptr;
}

}  // namespace transport::cte

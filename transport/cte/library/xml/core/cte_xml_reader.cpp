// The frame of the CT-e reader: roots and wrappers, the value rules every group follows, the
// protocol, the QR-code supplement and the signature summary.

#include "transport/cte/library/xml/core/cte_xml_reader.h"
#include "transport/cte/library/xml/core/cte_tamanhos.h"
#include "transport/shared/xml/core/leitura_transporte.h"

#include "dfe/base/core/dfe_exception.h"
#include "dfe/xml/core/xml_base.h"
#include "platform/fxutil/conversao.h"

namespace transport::cte {

namespace {
using T = dfe::TFxTipoCampo;
using dfe::EFxException;

// The kind sequence of a wrapper: its name (compared with any prefix) and its document's.
struct Involucro {
    const char* raiz;
    // Child of the wrapper that holds the document proper; infCte, infCTeSupl and Signature are
    // then sought under it.
    const char* documento;
};
// cteProcSimp is what the older layout package calls the processed simplified CT-e.
constexpr Involucro kInvolucros[] = {{"cteProc", "CTe"},
                                     {"cteOSProc", "CTeOS"},
                                     {"cteSimpProc", "CTeSimp"},
                                     {"cteProcSimp", "CTeSimp"},
                                     {"GTVeProc", "GTVe"}};

// Limits, messages and group name handed to the shared transport reading code, both when the text
// is loaded and when Id and version are read.
constexpr transport::TLeituraTransporte kLeitura = {
    .classe = "TCTe",
    .semArquivo = "Arquivo Xml do CTe não carregado.",
    .tamanhoMaximo = TamanhoMaximoCTe,
    .maiorTexto = kMaiorTextoCTe,
    .grupoAssinado = "infCte",
    .semGrupo = "Arquivo Xml incorreto.",
    .semId = "Não encontrei o atributo: Id.",
    .semVersao = "Não encontrei o atributo: versão.",
    .versaoAparada = false,
};

// Takes date and time as the value carries them, without shifting to another time zone. An invalid
// or zero value becomes 0, which callers must read as no date. With soData the time is dropped.
TDateTime ComoTDateTime(const QDateTime& valor, bool soData) {
    if (!valor.isValid() || platform::fxutil::EhDataHoraZero(valor))
        return 0;
    if (soData)
        return platform::base::DateToTDateTime(valor.date());
    // Rebuilt from hour, minute and second to drop the milliseconds: 14:30:15.250 becomes
    // 14:30:15.
    const QTime t = valor.time();
    return platform::base::DateTimeToTDateTime(valor.date(),
                                               QTime(t.hour(), t.minute(), t.second()));
}

}  // namespace

TCTeXmlReader::TCTeXmlReader(TCTe* cte) : cte_(cte) {}

// ---- lookup and values ----

const dfe::TFxXmlNode* TCTeXmlReader::Filho(const No* no, const char* tag) {
    // A null parent gives a null child, so lookups can be nested, as in Filho(Filho(no,
    // "KeyInfo"), "X509Data"), without a test at each level.
    return no ? no->Childrens().FindAnyNs(QLatin1String(tag)) : nullptr;
}

// Uses Find instead of FindAnyNs, so the namespace prefix is not ignored here; the null rule is
// the same as in Filho.
const dfe::TFxXmlNode* TCTeXmlReader::FilhoExato(const No* no, const char* tag) {
    return no ? no->Childrens().Find(QLatin1String(tag)) : nullptr;
}

// A null parent gives an empty array, so a loop over the result simply does not run.
dfe::TFxXmlNodeArray TCTeXmlReader::Filhos(const No* no, const char* tag) {
    return no ? no->Childrens().FindAllAnyNs(QLatin1String(tag)) : dfe::TFxXmlNodeArray();
}

QString TCTeXmlReader::Str(const No* no, const char* tag) const {
    return ObterConteudo(Filho(no, tag), T::tcStr).toString();
}

QString TCTeXmlReader::StrExato(const No* no, const char* tag) const {
    return ObterConteudo(FilhoExato(no, tag), T::tcStr).toString();
}

int TCTeXmlReader::Int(const No* no, const char* tag) const {
    return ObterConteudo(Filho(no, tag), T::tcInt).toInt();
}

// Fetches the content as text and converts it with InteiroExigido, unlike Int, which relies on the
// value's own toInt. LerValor chooses this way for fields declared tcNumStr.
int TCTeXmlReader::NumStr(const No* no, const char* tag) const {
    return InteiroExigido(ObterConteudo(Filho(no, tag), T::tcNumStr).toString());
}

double TCTeXmlReader::Dbl(const No* no, const char* tag) const {
    return ObterConteudo(Filho(no, tag), T::tcDe4).toDouble();
}

Currency TCTeXmlReader::Dec(const No* no, const char* tag) const {
    return Currency::FromDoubleBankers(Dbl(no, tag));
}

TDateTime TCTeXmlReader::Data(const No* no, const char* tag) const {
    return ComoTDateTime(ObterConteudo(Filho(no, tag), T::tcDat).toDateTime(), true);
}

TDateTime TCTeXmlReader::DataHora(const No* no, const char* tag) const {
    return ComoTDateTime(ObterConteudo(Filho(no, tag), T::tcDatHor).toDateTime(), false);
}

// Gives the time as a fraction of a day: 06:00 is 21600000 of 86400000 milliseconds, so 0.25. An
// invalid time gives 0, the same as midnight.
TDateTime TCTeXmlReader::Hora(const No* no, const char* tag) const {
    const QTime t = ObterConteudo(Filho(no, tag), T::tcHor).toTime();
    return t.isValid() ? t.msecsSinceStartOfDay() / 86400000.0 : 0;
}

// The LerValor overloads let a field table such as kAnulacao fill members of different types: the
// member's type picks the overload. Here the declared kind has no effect.
void TCTeXmlReader::LerValor(const No* no, const char* tag, Tipo, QString& valor) const {
    valor = Str(no, tag);
}

void TCTeXmlReader::LerValor(const No* no, const char* tag, Tipo tipo, int& valor) const {
    valor = tipo == T::tcNumStr ? NumStr(no, tag) : Int(no, tag);
}

void TCTeXmlReader::LerValor(const No* no, const char* tag, Tipo, Currency& valor) const {
    valor = Dec(no, tag);
}

// Dates and times are stored as doubles, so they arrive here as well as plain numbers, and only
// the declared kind tells them apart. A date field listed without its kind would be read as a
// decimal.
void TCTeXmlReader::LerValor(const No* no, const char* tag, Tipo tipo, double& valor) const {
    switch (tipo.value_or(T::tcDe4)) {
        case T::tcDat:
            valor = Data(no, tag);
            break;
        case T::tcDatHor:
            valor = DataHora(no, tag);
            break;
        case T::tcHor:
            valor = Hora(no, tag);
            break;
        default:
            valor = Dbl(no, tag);
    }
}

// ---- the document ----

bool TCTeXmlReader::LerXml() {
    // The loader also learns whether there is a target object. Its result is used below without a
    // null test, so it has to return a node whenever it returns.
    const No* raiz = transport::CarregarTextoTransporte(*this, cte_ != nullptr, kLeitura);

    // Without a wrapper the root is itself the document, and the loop below changes nothing.
    const No* documento = raiz;
    const QString nome = raiz->Name();
    for (const Involucro& w : kInvolucros) {
        if (nome == QLatin1String(w.raiz)) {
            // The protocol is a sibling of the document inside the wrapper, so it is read from the
            // root. For an unwrapped document procCTe keeps its earlier contents.
            Ler_protCTe(Filho(raiz, "protCTe"));
            documento = Filho(raiz, w.documento);
            break;
        }
    }
    const No* inf = Filho(documento, "infCte");
    LerIdVersaoTransporte(inf, kLeitura, cte_->infCTe().Id, cte_->infCTe().versao);

    Ler_infCte(inf);
    Ler_infCTeSupl(Filho(documento, "infCTeSupl"));
    Ler_Signature(Filho(documento, "Signature"));
    return true;
}

// Identification, complement and issuer, each kind's groups, then the authorised downloaders
// and the technician.
void TCTeXmlReader::Ler_infCte(const No* inf) {
    // Must run first among the groups: tpCTe and modelo, read here into the document, choose the
    // branch below.
    Ler_ide(Filho(inf, "ide"));
    Ler_compl(Filho(inf, "compl"));
    Ler_emit(Filho(inf, "emit"));
    const TIde& ide = cte_->ide();
    // Repeats as a single condition the case that ends in Ler_CTeOS. If a branch is added to the
    // chain below, this has to change with it.
    const bool os = ide.tpCTe != TTipoCTe::tcGTVe && ide.tpCTe != TTipoCTe::tcCTeSimp &&
                    ide.tpCTe != TTipoCTe::tcSubstCTeSimpl && ide.modelo != 57;
    // The type is tested before the model, so a simplified document with modelo 57 goes to
    // Ler_CTeSimp and not to Ler_CTe.
    if (ide.tpCTe == TTipoCTe::tcGTVe)
        Ler_GTVe(inf);
    else if (ide.tpCTe == TTipoCTe::tcCTeSimp || ide.tpCTe == TTipoCTe::tcSubstCTeSimpl)
        Ler_CTeSimp(inf);
    else if (ide.modelo == 57)
        Ler_CTe(inf);
    else
        Ler_CTeOS(inf);
    Ler_autXML(inf);
    Ler_infRespTec(Filho(inf, "infRespTec"));
    if (!os)
        return;
    // The CT-e OS layout holds the advance payment at the end of infCte, not in ide: read
    // there too, or an authorised CT-e OS would lose it.
    if (const No* tpPagAnt = FilhoExato(inf, "tpPagAnt"))
        cte_->ide().tpPagAnt = dfe::StrTotpPagAnt(ObterConteudo(tpPagAnt, T::tcStr).toString());
    Ler_gPagAntecipado(FilhoExato(inf, "gPagAntecipado"));
}

// The service's values and taxes, the payments, the normal content and the complemented
// documents, alike in a CT-e and a CT-e OS.
void TCTeXmlReader::Ler_Prestacao(const No* inf) {
    Ler_vPrest(Filho(inf, "vPrest"));
    Ler_imp(Filho(inf, "imp"));
    Ler_pgtoVinc(FilhoExato(inf, "pgtoVinc"), cte_->pgtoVinc());
    Ler_infCTeNorm(Filho(inf, "infCTeNorm"));
    // Gets infCte itself and not a child, unlike the calls above, so finding its elements is left
    // to the callee.
    Ler_infCteComp(inf);
}

void TCTeXmlReader::Ler_CTe(const No* inf) {
    Ler_Partes(inf);
    Ler_Prestacao(inf);
    // The date has to be marked tcDat, since its member is a double and would otherwise be read as
    // a number.
    static constexpr Campo<TInfCteAnu> kAnulacao[] = {{&TInfCteAnu::chCTe, "chCte"},
                                                      {&TInfCteAnu::dEmi, "dEmi", T::tcDat}};
    LerGrupo(Filho(inf, "infCteAnu"), cte_->infCteAnu(), kAnulacao);
}

void TCTeXmlReader::Ler_CTeOS(const No* inf) {
    Ler_toma(Filho(inf, "toma"));
    Ler_Prestacao(inf);
}

// Cargo, modal, billing and substitution hang directly from infCte in this layout, so they are
// read here and not through infCTeNorm as in Ler_Prestacao.
void TCTeXmlReader::Ler_CTeSimp(const No* inf) {
    Ler_toma(Filho(inf, "toma"));
    Ler_infCarga(Filho(inf, "infCarga"), cte_->infCarga());
    Ler_det(inf);
    Ler_infModal(Filho(inf, "infModal"));
    Ler_cobr(Filho(inf, "cobr"), cte_->cobr());
    Ler_infCteSub(Filho(inf, "infCteSub"), cte_->infCteSub());
    Ler_imp(Filho(inf, "imp"));
    Ler_pgtoVinc(FilhoExato(inf, "pgtoVinc"), cte_->pgtoVinc());
    Ler_total(Filho(inf, "total"));
}

// Origin and destination have the issuer's kind of address, hence the shared Ler_EnderecoEmit.
// None of the values, taxes or payments of Ler_Prestacao are read for this kind.
void TCTeXmlReader::Ler_GTVe(const No* inf) {
    Ler_rem(inf);
    Ler_dest(inf);
    Ler_EnderecoEmit(Filho(inf, "origem"), cte_->origem());
    Ler_EnderecoEmit(Filho(inf, "destino"), cte_->destino());
    Ler_detGTV(Filho(inf, "detGTV"));
}

// Accepts null, which is what LerXml passes when the wrapper has no protCTe. Without infProt the
// function leaves procCTe as it was.
void TCTeXmlReader::Ler_protCTe(const No* no) {
    const No* inf = Filho(no, "infProt");
    if (!inf)
        return;
    dfe::TProcDFe& p = cte_->procCTe();
    p.tpAmb = dfe::StrToTipoAmbiente(Str(inf, "tpAmb"));
    p.verAplic = Str(inf, "verAplic");
    p.chDFe = Str(inf, "chCTe");
    const QDateTime recebido = ObterConteudo(Filho(inf, "dhRecbto"), T::tcDatHor).toDateTime();
    // Drops the milliseconds as ComoTDateTime does, but stays a QDateTime. The rebuilt value keeps
    // the clock reading and not the offset of the original; an invalid or zero one becomes a null
    // QDateTime.
    p.dhRecbto =
        !recebido.isValid() || platform::fxutil::EhDataHoraZero(recebido)
            ? QDateTime()
            : QDateTime(recebido.date(), QTime(recebido.time().hour(), recebido.time().minute(),
                                               recebido.time().second()));
    p.nProt = Str(inf, "nProt");
    p.digVal = Str(inf, "digVal");
    // Goes through an integer, so leading zeros disappear and a status of 0 is stored as "0". For
    // cMsg further down, 0 means no message and is stored as an empty string.
    p.cStat = QString::number(Int(inf, "cStat"));
    p.xMotivo = Str(inf, "xMotivo");
    const int cMsg = Int(inf, "cMsg");
    p.cMsg = cMsg ? QString::number(cMsg) : QString();
    p.xMsg = Str(inf, "xMsg");
}

void TCTeXmlReader::Ler_infCTeSupl(const No* no) {
    if (!no)
        return;
    cte_->infCTeSupl().qrCodCTe = SemMarcasCDATA(StrExato(no, "qrCodCTe"));
}

// Copies the texts of the signature into the document and computes no digest. Parts that are
// missing under SignedInfo or KeyInfo leave the matching fields unchanged, while SignatureValue is
// assigned whenever the element exists.
void TCTeXmlReader::Ler_Signature(const No* no) {
    if (!no)
        return;
    dfe::TSignature& s = cte_->signature();
    const No* reference = Filho(Filho(no, "SignedInfo"), "Reference");
    if (reference) {
        s.URI = dfe::ObterConteudoAtributo(reference->Attributes().Item(QStringLiteral("URI")));
        s.DigestValue = StrExato(reference, "DigestValue");
    }
    s.SignatureValue = StrExato(no, "SignatureValue");
    if (const No* x509 = Filho(Filho(no, "KeyInfo"), "X509Data"))
        s.X509Certificate = StrExato(x509, "X509Certificate");
}

}  // namespace transport::cte

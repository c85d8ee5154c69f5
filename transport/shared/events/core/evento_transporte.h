#pragma once

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

#include "dfe/codes/core/conversao.h"
#include "dfe/rtc/core/fx_object_list.h"
#include "dfe/util/core/cabecalho_evento.h"
#include "dfe/xml/core/mensagens_xml.h"
#include "dfe/xml/core/signature.h"
#include "dfe/xml/core/xml_base.h"
#include "dfe/xml/core/xml_document.h"
#include "dfe/xml/core/xml_writer.h"
#include "platform/base/date_time.h"

// What the event messages of the transport documents (CT-e, MDF-e) share: the event's
// identification, the result of one event, the batch entry, the batch's writer frame and what an
// answer's reader fills, the reading of the stored and received event forms and of the authority's
// result of one event, the situation request and the small value rules around them (the request's
// identification is the fiscal core's, dfe/util/core/cabecalho_evento.h). Each document keeps its
// own model; these routines take its key's tag and conversions.

namespace transport::eventos {

// What an event of a family holds beside its author, key and detail: the Id, the environment,
// the receiving body's stored code (the family reads a missing one from the key), the date, the
// type, the sequence and the detail's version.
class TIdentificacaoEvento {
public:
    QString Id;
    dfe::TFxTipoAmbiente tpAmb = dfe::TFxTipoAmbiente::taProducao;
    void SetcOrgao(int value) { cOrgao_ = value; }
    platform::base::TDateTime dhEvento = 0;
    dfe::TFxTipoEvento tpEvento = dfe::TFxTipoEvento::teNaoMapeado;
    int nSeqEvento = 0;
    QString versaoEvento;

protected:
    int cOrgao_ = 0;
};

// The authority's result of one event but for the key (the family's tag).
class TResultadoEvento {
public:
    QString Id;
    dfe::TFxTipoAmbiente tpAmb = dfe::TFxTipoAmbiente::taProducao;
    QString verAplic;
    int cOrgao = 0, cStat = 0;
    QString xMotivo;
    dfe::TFxTipoEvento tpEvento = dfe::TFxTipoEvento::teNaoMapeado;
    QString xEvento;
    int nSeqEvento = 0;
    QString CNPJDest, emailDest;
    platform::base::TDateTime dhRegEvento = 0;
    QString nProt;
    QString XML;          // the result's element, or the processed event
    QString NomeArquivo;  // where the processed event was saved
};

// One entry of an event batch: the event, its signature, the authority's result and the event
// text the entry was read from.
template <class Evento, class Resultado>
class TEntradaEvento {
public:
    Evento InfEvento;
    dfe::TSignature signature;
    Resultado RetInfEvento;
    QString XML;

    // From the reader of a stored event: its first result (with no file name) and the
    // signature's reference, digest, value and certificate.
    template <class Retorno>
    void AssumirResultadoEAssinatura(const Retorno& r) {
        if (r.retEvento.Count() > 0) {
            RetInfEvento = r.retEvento.Items(0).RetInfEvento;
            RetInfEvento.NomeArquivo.clear();
        }
        signature.URI = r.signature.URI;
        signature.DigestValue = r.signature.DigestValue;
        signature.SignatureValue = r.signature.SignatureValue;
        signature.X509Certificate = r.signature.X509Certificate;
    }
};

// One result of an event answer in the answer's list.
template <class Resultado>
struct TItemResultadoEvento {
    Resultado RetInfEvento;
};

// What the reader of a family's event texts fills: the answer's identification and status,
// the request of a processed or bare event with its signature, the results, the texts as
// received (Xml, the family's type) and why a signed event in another shape was refused.
template <class Evento, class Resultado, class Xml>
class TRetornoEvento {
public:
    std::int64_t idLote = 0;
    QString versao;
    dfe::TFxTipoAmbiente tpAmb = dfe::TFxTipoAmbiente::taProducao;
    QString verAplic;
    int cOrgao = 0, cStat = 0;
    QString xMotivo;
    Evento InfEvento;
    dfe::TSignature signature;
    dfe::TFxObjectList<TItemResultadoEvento<Resultado>> retEvento;
    Xml XML;
    QString XmlRetorno;
    // Why LerXml read nothing of a signed event in another shape; empty otherwise.
    QString ErroLeitura;
};

// A family's event batch on the XML writer: the entries (Colecao), the request's version and
// text, and the loading of a stored event file through the family's LerXMLFromString.
template <class Documento, class Colecao, class Excecao>
class TLoteEvento : public dfe::TFxXmlWriter {
public:
    std::int64_t idLote = 0;  // names the event service's files; not written
    Colecao Evento;
    QString Versao;  // written as versao and versaoEvento
    QString XmlEnvio;

    // The whole file as text into LerXMLFromString; a missing file raises Excecao.
    bool LerXML(const QString& caminhoArquivo) {
        QFile f(caminhoArquivo);
        if (!QFileInfo(caminhoArquivo).isFile() || !f.open(QIODevice::ReadOnly))
            throw Excecao(QStringLiteral("Arquivo: %1 não encontrado.").arg(caminhoArquivo));
        return static_cast<Documento&>(*this).LerXMLFromString(
            dfe::mensagens::DecodificarTexto(f.readAll()));
    }
    // Why the last LerXMLFromString refused a signed event in another shape; empty otherwise.
    QString ErroLeitura;

protected:
    std::unique_ptr<dfe::TFxXmlWriterOptions> CriarOpcoes() override {
        return std::make_unique<dfe::TFxXmlWriterOptions>();
    }

    using TNo = std::unique_ptr<dfe::TFxXmlNode>;
    static void Anexar(dfe::TFxXmlNode* pai, TNo filho) {
        if (filho)
            pai->AppendChild(std::move(filho));
    }

    // The event's infEvento from its identification (the core's rules) followed by detEvento
    // (versaoEvento) with what gerarGrupo puts into it.
    template <class GerarGrupo>
    TNo GerarInfEvento(const dfe::util::TCabecalhoEvento& c, GerarGrupo gerarGrupo) {
        TNo inf = dfe::util::GerarInfEvento(*this, c);
        TNo det = CreateElement(QStringLiteral("detEvento"));
        det->SetAttribute(QStringLiteral("versaoEvento"), Versao);
        gerarGrupo(det.get());
        inf->AppendChild(std::move(det));
        return inf;
    }

    // Writes the request into the emptied document: the root (the family's name and namespace,
    // versao) with the infEvento that gerarInfEvento makes once the root stands, then the
    // signature when it has a reference; the text goes into XmlEnvio without its line breaks.
    // The alert list starts empty.
    template <class GerarInfEvento>
    void GerarRequisicao(const char* raiz, const char* ns, const dfe::TSignature& assinatura,
                         GerarInfEvento gerarInfEvento) {
        ListaDeAlertas().clear();
        dfe::TFxXmlDocument& doc = Document();
        doc.Clear();
        TNo no = doc.CreateElement(QString::fromLatin1(raiz), QString::fromLatin1(ns));
        no->SetAttribute(QStringLiteral("versao"), Versao);
        dfe::TFxXmlNode* r = no.get();
        doc.SetRoot(std::move(no));
        r->AppendChild(gerarInfEvento());
        if (!assinatura.URI.isEmpty())
            r->AppendChild(GerarSignature(assinatura));
        QString xml = QString::fromUtf8(doc.Xml());
        xml.remove(QLatin1Char('\r'));
        xml.remove(QLatin1Char('\n'));
        XmlEnvio = xml;
    }
};

// "yyyy-mm-ddThh:nn:ss" and the UTC offset of the state on that date by the fiscal time-zone
// settings.
QString DataHoraUF(platform::base::TDateTime valor, const QString& uf);
// The state of a receiving body; a code that names no state (90, 91, 0) counts as DF.
QString UFDoOrgao(int codigo);

// The situation request of a key, composed as text (values escaped): root with the namespace
// and the version, tpAmb, xServ "CONSULTAR" and the key as given.
QString PedidoSituacao(const char* raiz, const char* ns, const QString& versao,
                       dfe::TFxTipoAmbiente tpAmb, const char* tagChave, const QString& chave);

// What a situation request of a key holds beside the key (each family's request names its key
// and gives the root and namespace).
class TPedidoSituacao {
public:
    dfe::TFxTipoAmbiente tpAmb = dfe::TFxTipoAmbiente::taProducao;
    QString Versao;
};

// The file name of a situation request: the characters of the key (any prefix dropped) +
// "-ped-sit.xml".
QString NomeArquivoSituacao(const QString& chave);

// The protocol holder (the core's TProcDFe) of a family's situation answer: the version, the
// declaration of the namespace `ns`, the processed document's root `proc` and the document's
// tag.
template <class Protocolo>
Protocolo ProtocoloDaSituacao(const QString& versao, const char* ns, const char* proc,
                              const char* documento) {
    return Protocolo(versao,
                     QStringLiteral("xmlns=\"") + QString::fromLatin1(ns) + QLatin1Char('"'),
                     QString::fromLatin1(proc), QString::fromLatin1(documento));
}

// The identification and status of a query's answer.
class TCabecalhoSituacao {
public:
    QString versao;
    dfe::TFxTipoAmbiente tpAmb = dfe::TFxTipoAmbiente::taProducao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
};

// The answer's root into its identification: versao, verAplic, tpAmb (a text that is no code
// raises, which fails the reading), cUF, cStat and xMotivo.
void LerCabecalhoSituacao(const dfe::TFxXmlNode& raiz, TCabecalhoSituacao& r);

// The environment by its code; any other text raises, which fails the reading.
dfe::TFxTipoAmbiente AmbienteDe(const dfe::TFxXmlNode* no);
// A date-time child as a day count; 0 when missing.
platform::base::TDateTime DataHoraDe(const dfe::TFxXmlNode* no, const char* nome);
// A date child as a day count; 0 when missing.
platform::base::TDateTime DataDe(const dfe::TFxXmlNode* no, const char* nome);

// The element names of a document's event forms: the processed event (request plus results),
// the request and the results.
struct TFormasEvento {
    const char* proc;     // procEventoCTe, procEventoMDFe
    const char* evento;   // eventoCTe, eventoMDFe (a request named "evento" is read the same)
    const char* retorno;  // retEventoCTe, retEventoMDFe
    const char* ns;       // the layout's namespace
};

// Reads a stored or received event by its root: the processed event (also when a situation
// answer wraps it once more in an element of the same name) gives its versao, its request to
// `lerEvento` and its results element, when present, to `lerResultados`; the results alone go
// to `lerResultados`, the request alone to `lerEvento`; any other root reads nothing. False for
// an empty text, a failure while parsing or reading, and a processed event without its request.
// A signed request or processed event is read only in the layout's shape (what is read is what
// was signed): any other shape reads nothing, false with the reason in *recusa (when given).
bool LerFormaEvento(const QString& xml, const TFormasEvento& formas, QString& versao,
                    const std::function<void(const dfe::TFxXmlNode& evento)>& lerEvento,
                    const std::function<void(const dfe::TFxXmlNode& retorno)>& lerResultados,
                    QString* recusa = nullptr);

// The text of an element taken out of an answer that declared its namespace: the element's
// start tag declares it when it declares none (the parser's text of a child omits it).
QString ComNamespaceHerdado(const QString& xml, const char* raiz, const char* ns);

// The processed events (elements `tag`) of a situation answer, each read into a new entry of
// the emptied list through its member `retorno`: its text (declaring the answer's namespace
// `ns` again) as XmlRetorno and as XML in the reader's type.
template <class Lista, class Item, class Retorno>
void LerEventosProcessados(const dfe::TFxXmlNode& raiz, Lista& lista, Retorno Item::*retorno,
                           const char* tag, const char* ns) {
    lista.Clear();
    for (const dfe::TFxXmlNode* p : raiz.Childrens().FindAllAnyNs(QString::fromLatin1(tag))) {
        Retorno& r = lista.New().*retorno;
        r.XmlRetorno = ComNamespaceHerdado(p->OuterXml(), tag, ns);
        if constexpr (std::is_same_v<decltype(r.XML), QByteArray>)
            r.XML = r.XmlRetorno.toUtf8();
        else
            r.XML = r.XmlRetorno;
        r.LerXml();
    }
}

// One result of an event answer (infEvento of retEvento...): the element's text and its
// identification, status and protocol; CNPJDest and emailDest are not read.
template <class R, class Conversao>
void LerResultadoEvento(const dfe::TFxXmlNode* inf, R& r, const char* tagChave, QString R::*chave,
                        Conversao tipoDoCodigo) {
    using namespace dfe::mensagens;
    const auto txt = [inf](const char* n) { return Texto(inf, QString::fromLatin1(n)); };
    const auto num = [inf](const char* n) { return Inteiro(inf, QString::fromLatin1(n)); };
    r.XML = inf->OuterXml();
    r.Id = Atributo(inf, QStringLiteral("Id"));
    r.tpAmb = AmbienteDe(inf);
    r.verAplic = txt("verAplic");
    r.cOrgao = num("cOrgao");
    r.cStat = num("cStat");
    r.xMotivo = txt("xMotivo");
    r.*chave = txt(tagChave);
    bool ok = false;
    r.tpEvento = tipoDoCodigo(ok, txt("tpEvento"));
    r.xEvento = txt("xEvento");
    r.nSeqEvento = num("nSeqEvento");
    r.dhRegEvento = DataHoraDe(inf, "dhRegEvento");
    r.nProt = txt("nProt");
}

// The results of an event answer (each infEvento of `no`) added to the reader's list; the
// reader's environment, status and reason become the last result's.
template <class Retorno, class R, class Conversao>
void LerResultadosEvento(const dfe::TFxXmlNode& no, Retorno& ret, const char* tagChave,
                         QString R::*chave, Conversao tipoDoCodigo) {
    for (const dfe::TFxXmlNode* inf : no.Childrens().FindAllAnyNs(QStringLiteral("infEvento"))) {
        R& r = ret.retEvento.New().RetInfEvento;
        LerResultadoEvento(inf, r, tagChave, chave, tipoDoCodigo);
        ret.tpAmb = r.tpAmb;
        ret.cStat = r.cStat;
        ret.xMotivo = r.xMotivo;
    }
}

// The detail of a read event (detEvento of infEvento): its version and, when the family names a
// group for the type (grupoDoTipo), that group given to lerGrupo.
template <class Evento, class Grupo, class Ler>
void LerDetalheEvento(const dfe::TFxXmlNode* inf, Evento& ev, Grupo grupoDoTipo, Ler lerGrupo) {
    using namespace dfe::mensagens;
    const dfe::TFxXmlNode* det = Filho(inf, "detEvento");
    if (!det)
        return;
    ev.versaoEvento = Atributo(det, QStringLiteral("versaoEvento"));
    const char* nome = grupoDoTipo(ev.tpEvento);
    if (const dfe::TFxXmlNode* g = nome ? Filho(det, nome) : nullptr)
        lerGrupo(g, ev.detEvento);
}

// The infProt of an authorisation protocol into the protocol: environment, application, the
// key (the family's tag), reception, number, digest, status and the authority's message of
// infFisco when there is one.
template <class P>
void LerInfProt(const dfe::TFxXmlNode* inf, P& p, const char* tagChave) {
    using namespace dfe::mensagens;
    p.tpAmb = AmbienteDe(inf);
    p.verAplic = Texto(inf, "verAplic");
    p.chDFe = Texto(inf, tagChave);
    p.dhRecbto = DataHora(inf, QStringLiteral("dhRecbto"));
    p.nProt = Texto(inf, "nProt");
    p.digVal = Texto(inf, "digVal");
    p.cStat = Texto(inf, "cStat");
    p.xMotivo = Texto(inf, "xMotivo");
    if (const dfe::TFxXmlNode* fisco = Filho(inf, "infFisco")) {
        p.cMsg = QString::number(Inteiro(fisco, "cMsg"));
        p.xMsg = Texto(fisco, "xMsg");
    }
}

}  // namespace transport::eventos

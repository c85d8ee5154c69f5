/*
 * Runs the NF-e and NFC-e services, finds schema files, builds QR-Code addresses and contingency
 * keys, and passes printing and mailing on to the report and the base class. The loaded notes, the
 * event batch and the service objects are shared state: Cancelamento and EnviarCartaCorrecao
 * rebuild the batch in eventoNFe_ and then go through EnviarEvento, while GravarStream and
 * EnviarEmailEvento read that same batch. Schema lookups turn a layout or event type into a file
 * name and search the folders given by PastasSchemas. Event and voiding reports need a DANFE set
 * beforehand.
 */
#include "dfe/nfe/core/fx_nfe.h"

#include "dfe/nfe/core/nfe_webservice_dfe.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QThread>
#include <mutex>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/dfe/core/passos_componente.h"
#include "dfe/nfe/conversions/core/nfe_exception.h"
#include "dfe/nfe/xml/core/nfe_xml_writer.h"
#include "dfe/util/core/dfe_util.h"
#include "platform/base/date_time.h"
#include "platform/fxutil/fuso_horario.h"
#include "platform/fxutil/ibge_uf.h"

namespace dfe::nfe {

using platform::base::TDateTimeToDate;
using platform::base::TDateTimeToDateTime;

// The factory handed to the base creates a TConfiguracoesNFe. GetNomeModeloDFe relies on this when
// it casts the base's configuration down.
TFxNFe::TFxNFe() : TFxDFe([](TFxDFe* dono) { return std::make_unique<TConfiguracoesNFe>(dono); }) {
    // The base constructor could not reach this family's namespace.
    CopiarConfiguracoesParaSSL();
    notasFiscais_ = std::make_unique<TNotasFiscais>(this);
    cartaCorrecao_ = std::make_unique<TCartaCorrecao>();
    eventoNFe_ = std::make_unique<TEventoNFe>();
    // The same request the voiding service writes: <inutNFe xmlns="..." versao="...">.
    inutNFe_ = std::make_unique<TinutDFe>(
        QStringLiteral("xmlns=\"") + QString::fromLatin1(kNFeNamespace) + QLatin1Char('"'),
        QStringLiteral("NFe"), QStringLiteral("nNFIni"), QStringLiteral("nNFFin"));
    // Two fixed decimals, so layout 4 is written as "4.00".
    inutNFe_->Versao = QString::number(VersaoDFToDbl(Configuracoes().Geral().VersaoDF()), 'f', 2);
    webServices_ = std::make_unique<TWebServices>(this);
    // The default wait blocks the calling thread for ms milliseconds and answers true, also when
    // there is nothing to wait for.
    AguardarConsultaRecibo = [](unsigned ms) {
        if (ms > 0)
            QThread::msleep(ms);
        return true;
    };
}

// Needs a loaded note or a key. The final true says only that the query call came back; what the
// service answered has to be read from WebServices().Consulta().
bool TFxNFe::Consultar(const QString& aChave, bool aExtrairEventos) {
    if (notasFiscais_->Count() == 0 && aChave.trimmed().isEmpty()) {
        GerarException(QStringLiteral("ERRO: Nenhuma Nota Fiscal Eletrônica ou Chave Informada!"));
        return false;
    }
    ConsultarChaveOuLista(*notasFiscais_, WebServices().Consulta(), &TNFeConsulta::SetNFeChave,
                          aChave, aExtrairEventos);
    return true;
}

// The service object is obtained by reference and not cleared here, so each input is written
// before the run; one left out could carry over from an earlier call.
bool TFxNFe::AdministrarCSC(const QString& aRaizCNPJ, TIndOperacao aIndOP, int aIdCSC,
                            const QString& aCodigoCSC) {
    TAdministrarCSCNFCe& s = WebServices().AdministrarCSCNFCe();
    s.RaizCNPJ = aRaizCNPJ;
    s.indOP = aIndOP;
    s.idCsc = aIdCSC;
    s.codigoCsc = aCodigoCSC;
    return ExecutarServico(s);
}

bool TFxNFe::DistribuicaoDFe(int acUFAutor, const QString& aCNPJCPF, const QString& aultNSU,
                             const QString& aNSU, const QString& achNFe) {
    TDistribuicaoDFe& s = WebServices().DistribuicaoDFe();
    s.chNFe = achNFe;
    return ExecutarServico(DefinirDistribuicao(s, acUFAutor, aCNPJCPF, aultNSU, aNSU));
}

bool TFxNFe::ObterDFe(TFxObterTipo aTipo, const QString& aChNFCe, TDateTime aDataHoraInicial,
                      TDateTime aDataHoraFinal) {
    TNFeObterDFe& s = WebServices().ObterDFe();
    s.Tipo = aTipo;
    s.ChNFCe = aChNFCe;
    s.DataHoraInicial = aDataHoraInicial;
    s.DataHoraFinal = aDataHoraFinal;
    return ExecutarServico(s);
}

// Cancels the loaded notes one at a time: each is queried first for its protocol, then sent as a
// batch of a single event, with the same aLote for all. The final true means the loop ended;
// failures of single notes are reported through GerarException.
bool TFxNFe::Cancelamento(const QString& aJustificativa, std::int64_t aLote) {
    if (notasFiscais_->Count() == 0) {
        GerarException(QStringLiteral("ERRO: Nenhuma Nota Fiscal Eletrônica Informada!"));
        return false;
    }
    for (int i = 0; i < notasFiscais_->Count(); ++i) {
        NotaFiscal& nota = notasFiscais_->Items(i);
        TNFeConsulta& c = WebServices().Consulta();
        c.SetNFeChave(nota.NumID());
        // Without a successful query there is no protocol to cite, so the note is skipped and the
        // loop goes on if GerarException returns.
        if (!c.Executar()) {
            GerarException(c.Msg());
            continue;
        }
        // Emptying the batch keeps the previous note's event from being sent again with this one.
        eventoNFe_->Evento.Clear();
        TInfEvento& ev = eventoNFe_->Evento.New().InfEvento;
        ev.CNPJ = nota.NFe().Emit.CNPJCPF;
        bool ok = false;
        // The first two characters of an access key are the state code, so a key starting "3524"
        // gives 35. Text that is not a number gives 0.
        const int orgao = c.NFeChave().left(2).toInt(&ok);
        ev.SetcOrgao(ok ? orgao : 0);
        ev.dhEvento = platform::base::DateTimeToTDateTime(dfe::util::ObterAgoraTimeZone(*this));
        ev.tpEvento = TFxTipoEvento::teCancelamento;
        ev.chNFe = c.NFeChave();
        ev.detEvento.nProt = c.Protocolo;
        ev.detEvento.xJust = aJustificativa;
        try {
            EnviarEvento(aLote);
        } catch (const std::exception& e) {
            // The answer's reason when there is one, else the failure's own message.
            const QString motivo = WebServices().EnvEvento().EventoRetorno().xMotivo;
            GerarException(motivo.isEmpty() ? QString::fromUtf8(e.what()) : motivo);
        }
    }
    return true;
}

// Rebuilds the shared batch from the correction letters, discarding the events it held. With no
// letters the batch stays empty and EnviarEvento refuses it.
bool TFxNFe::EnviarCartaCorrecao(std::int64_t idLote) {
    eventoNFe_->Evento.Clear();
    const TInfEventoCollection& cartas = cartaCorrecao_->CCe.Evento;
    for (int i = 0; i < cartas.Count(); ++i) {
        const TInfEvento& o = cartas.Items(i).InfEvento;
        TInfEvento& ev = eventoNFe_->Evento.New().InfEvento;
        ev.id = o.id;
        ev.SetcOrgao(o.cOrgao());
        ev.tpAmb = o.tpAmb;
        ev.CNPJ = o.CNPJ;
        ev.chNFe = o.chNFe;
        ev.dhEvento = o.dhEvento;
        ev.nSeqEvento = o.nSeqEvento;
        ev.versaoEvento = o.versaoEvento;
        ev.detEvento.versao = o.detEvento.versao;
        ev.detEvento.descEvento = o.detEvento.descEvento;
        ev.detEvento.SetxCondUso(o.detEvento.xCondUso());
        ev.detEvento.xCorrecao = o.detEvento.xCorrecao;
        // The type is forced, whatever the source item carries, so the batch holds correction
        // letters only.
        ev.tpEvento = TFxTipoEvento::teCCe;
    }
    return EnviarEvento(idLote);
}

bool TFxNFe::EnviarEvento(std::int64_t idLote) {
    TEventoNFe& lote = *eventoNFe_;
    const int n = lote.Evento.Count();
    if (n <= 0)
        GerarException(QStringLiteral("ERRO: Nenhum Evento adicionado ao Lote"));
    if (n > 20)
        GerarException(QStringLiteral("ERRO: Conjunto de Eventos transmitidos (máximo de 20) "
                                      "excedido. Quantidade atual: ") +
                       QString::number(n));
    // Should GerarException return, this second test still stops the call before anything is
    // prepared or sent: 0 and 21 events end here, 1 to 20 go on.
    if (n <= 0 || n > 20)
        return false;
    TNFeEnvEvento& ws = WebServices().EnvEvento();
    ws.idLote = idLote;
    // The callback completes an event from the loaded note with the same key. It fills blank
    // fields only, so values set by the caller win. An event whose key matches no loaded note is
    // reported and, if GerarException returns, left as it is.
    PrepararEventos(lote, Configuracoes().WebServices().Ambiente, notasFiscais_->Count() > 0,
                    [this](TInfEvento& ev) {
                        const QString chave = dfe::util::ExtrairChaveDoId(ev.chNFe);
                        NotaFiscal* nota = DocumentoDaChave(*notasFiscais_, chave);
                        if (!nota) {
                            GerarException(QStringLiteral("Não existe NFe com a chave [") + chave +
                                           QStringLiteral("] carregada"));
                            return true;
                        }
                        if (ev.CNPJ.trimmed().isEmpty())
                            ev.CNPJ = nota->NFe().Emit.CNPJCPF;
                        if (chave.isEmpty())
                            ev.chNFe = nota->NumID();
                        // Only the two cancellation types take the protocol of the note; for other
                        // events a blank nProt stays blank.
                        if (ev.detEvento.nProt.trimmed().isEmpty() &&
                            (ev.tpEvento == TFxTipoEvento::teCancelamento ||
                             ev.tpEvento == TFxTipoEvento::teCancSubst))
                            ev.detEvento.nProt = nota->NFe().procNFe.nProt;
                        return true;
                    });
    return ExecutarServico(ws);
}

bool TFxNFe::Enviar(const QString& aLote, bool imprimir, bool sincrono, bool zipado) {
    // Both services are cleared before the count is checked, so the result of an earlier send
    // cannot be taken for this one's, even when the batch is refused.
    WebServices().Enviar().Clear();
    WebServices().Retorno().Clear();
    const int n = notasFiscais_->Count();
    if (n <= 0)
        GerarException(QStringLiteral("ERRO: Nenhuma NF-e adicionada ao Lote"));
    if (n > 50)
        GerarException(QStringLiteral("ERRO: Conjunto de NF-e transmitidas (máximo de 50 NF-e) "
                                      "excedido. Quantidade atual: ") +
                       QString::number(n));
    if (n <= 0 || n > 50)
        return false;
    // The NF-e schema requires the Signature element, so the notes are signed before they are
    // validated, and both steps come before the send.
    notasFiscais_->Assinar();
    notasFiscais_->Validar();
    const bool resultado = WebServices().Envia(aLote, sincrono, zipado);
    // A missing DANFE is no error here, it just means no printing. Each note is judged by its own
    // confirmation and not by resultado, since part of a batch can be authorised while the rest is
    // not.
    if (imprimir && danfe_)
        for (int i = 0; i < n; ++i)
            if (notasFiscais_->Items(i).Confirmada())
                notasFiscais_->Items(i).Imprimir();
    return resultado;
}

TFxNFe::~TFxNFe() {
    // The report is unlinked first, while this object is still whole, so that it keeps no pointer
    // to a destroyed component. The owned objects are then released in a fixed order, the service
    // objects last.
    SetDANFE(nullptr);
    notasFiscais_.reset();
    cartaCorrecao_.reset();
    eventoNFe_.reset();
    inutNFe_.reset();
    webServices_.reset();
}

void TFxNFe::SetDANFE(TFxDFeDANFeReport* value) {
    // The link has two ends, danfe_ here and fxNFe_ in the report. The helper receives both member
    // pointers so that it can change them together.
    VincularImpressao(*this, value, &TFxNFe::danfe_, &TFxDFeDANFeReport::fxNFe_);
}

void TFxNFe::Notification(TFxDFeDANFeReport* removido) {
    if (removido && removido == danfe_)
        danfe_ = nullptr;
}

void TFxNFe::SetStatus(TStatusFxNFe value) {
    MudarStatus(*this, status_, value, OnStatusChange);
}

QString TFxNFe::GetNomeModeloDFe() const {
    // The downcast holds because the constructor's factory created this very type. The const_cast
    // is there to call the base's accessor from a const method.
    return ModeloDFToPrefixo(
        static_cast<const TConfiguracoesNFe&>(const_cast<TFxNFe*>(this)->TFxDFe::Configuracoes())
            .Geral()
            .ModeloDF());
}

QString TFxNFe::GetNameSpaceURI() const {
    return QString::fromLatin1(kNFeNamespace);
}

QString TFxNFe::ObterSchemaDoServico(const QString& nomeServico) const {
    bool ok = false;
    // An unknown service name leaves ok false and gives an empty text, which GerarNomeArqSchema
    // passes on as an empty path.
    const TLayOut layout = ServicoToLayOut(ok, nomeServico);
    return ok ? SchemaNFeToStr(LayOutToSchema(layout)) : QString();
}

namespace {

// The schema files of a folder, by name. Every validation looks its schema up, so the listing
// is kept while the folder's modification time stays the same (adding, removing or renaming a
// file changes it).
QStringList SchemasDaPasta(const QString& pasta) {
    struct Listagem {
        QDateTime modificada;
        QStringList nomes;
    };
    static std::mutex trava;
    static QHash<QString, Listagem> listagens;
    // The time is read before the folder is listed. A file added in between therefore leaves an
    // older time in the cache, and the next call lists the folder again.
    const QDateTime modificada = QFileInfo(pasta).lastModified();
    {
        // The lock covers the map and not the disk read, so two threads may list the same folder
        // at once and the later insert replaces the earlier. A missing folder has no valid time
        // and is never served from the cache.
        const std::lock_guard<std::mutex> g(trava);
        const auto it = listagens.constFind(pasta);
        if (it != listagens.constEnd() && modificada.isValid() && it->modificada == modificada)
            return it->nomes;
    }
    const QStringList nomes =
        QDir(pasta).entryList({QStringLiteral("*.xsd")}, QDir::Files, QDir::Name);
    const std::lock_guard<std::mutex> g(trava);
    listagens.insert(pasta, Listagem{modificada, nomes});
    return nomes;
}

}  // namespace

// Returns the folders in order of preference, and LocalizarSchema depends on that order. A base of
// "/x/NFe/4.00/" gives "/x/NFe-PL010b/" when that folder exists, then the base itself. Callers
// append file names without a separator, so the configured base has to end in one.
QStringList TFxNFe::PastasSchemas() {
    const QString base = Configuracoes().Arquivos().PathSchemas();
    QStringList pastas;
    QDir dir(base);
    // The folder of the older package is "NFe" or its "4.00"; the newer one sits beside "NFe".
    QDir nfe(base);
    if (nfe.dirName() == QLatin1String("4.00"))
        nfe.cdUp();
    if (nfe.dirName() == QLatin1String("NFe")) {
        QDir novo(nfe);
        novo.cdUp();
        const QString pl = novo.filePath(QStringLiteral("NFe-PL010b"));
        if (QFileInfo(pl).isDir())
            pastas << QDir::cleanPath(pl) + QLatin1Char('/');
    }
    if (!base.isEmpty() && !pastas.contains(QDir::cleanPath(base) + QLatin1Char('/')))
        pastas << base;
    return pastas;
}

void TFxNFe::LocalizarSchema(const QString& nomeBase, double& versao, QString& arquivo) {
    if (nomeBase.isEmpty())
        return;
    arquivo.clear();
    const QString exato = versao != 0 ? nomeBase + VersionSeparator() +
                                            FormatarVersaoSchema(versao) + QStringLiteral(".xsd")
                                      : nomeBase + QStringLiteral(".xsd");
    const QStringList pastas = PastasSchemas();
    bool algum = false;
    for (const QString& pasta : pastas) {
        const QStringList nomes = SchemasDaPasta(pasta);
        algum = algum || !nomes.isEmpty();
        for (const QString& nome : nomes)
            if (nome.compare(exato, Qt::CaseInsensitive) == 0) {
                arquivo = pasta + nome;
                return;
            }
    }
    // The exception is for folders without a single .xsd file. When other schemas are there and
    // just this one is missing, the caller gets an empty arquivo instead.
    if (!algum)
        throw EFxDFeException(QStringLiteral("Nenhum arquivo de Schema encontrado na pasta: \r\n") +
                              Configuracoes().Arquivos().PathSchemas());
    if (versao <= 0)
        return;
    // The greatest version below the one asked, the newer package winning a tie.
    double melhor = 0;
    QString escolhido;
    const QString prefixo = nomeBase + VersionSeparator();
    for (const QString& pasta : pastas) {
        for (const QString& nome : SchemasDaPasta(pasta)) {
            if (!nome.startsWith(prefixo, Qt::CaseInsensitive))
                continue;
            const double v = StrToVersaoSchema(ObterVersaoDoSchema(nome));
            if (v > 0 && v <= versao && v > melhor) {
                melhor = v;
                escolhido = pasta + nome;
            }
        }
    }
    versao = melhor;
    arquivo = escolhido;
}

bool TFxNFe::CstatConfirmada(int cStat) {
    return CStatAutorizado(cStat);
}

bool TFxNFe::CstatProcessado(int cStat) {
    return CStatAutorizado(cStat);
}

bool TFxNFe::CstatCancelada(int cStat) {
    return cStat == 101 || cStat == 135 || cStat == 151 || cStat == 155;
}

// Layouts from 3.10 on answer true, except NFC-e 3.10 in state 13: that pair gives false, while
// NFC-e 4.00 in the same state gives true. The comparison relies on TVersaoDF being declared in
// ascending order.
bool TFxNFe::EhAutorizacao(TVersaoDF aVersao, TModeloDF aModelo, int aUFCodigo) {
    if (aModelo == TModeloDF::moNFCe && aVersao == TVersaoDF::ve310)
        return aUFCodigo != 13;
    return aVersao >= TVersaoDF::ve310;
}

// The first marker found in this order decides, so a text with "<infNFe" counts as a note whatever
// else it contains. An event whose type is absent or not listed falls to schEnvCCe, and a text
// without markers to schNfe.
TSchemaNFe TFxNFe::IdentificaSchema(const QString& xml) {
    if (xml.contains(QLatin1String("<infNFe")))
        return TSchemaNFe::schNfe;
    if (xml.contains(QLatin1String("<infCanc")))
        return TSchemaNFe::schcancNFe;
    if (xml.contains(QLatin1String("<infInut")))
        return TSchemaNFe::schInutNFe;
    if (xml.contains(QLatin1String("<infEvento"))) {
        const int i = xml.indexOf(QLatin1String("<tpEvento>"));
        const int f = xml.indexOf(QLatin1String("</tpEvento>"));
        // 10 is the length of "<tpEvento>", so mid takes just the text between the tags. A missing
        // closing tag gives an empty type.
        const QString tipo = i >= 0 && f > i ? xml.mid(i + 10, f - i - 10).trimmed() : QString();
        if (tipo == QLatin1String("110111"))
            return TSchemaNFe::schEnvEventoCancNFe;
        if (tipo == QLatin1String("210200") || tipo == QLatin1String("210210") ||
            tipo == QLatin1String("210220") || tipo == QLatin1String("210240"))
            return TSchemaNFe::schEnvConfRecebto;
        if (tipo == QLatin1String("110140"))
            return TSchemaNFe::schEnvEPEC;
        return TSchemaNFe::schEnvCCe;
    }
    return TSchemaNFe::schNfe;
}

QString TFxNFe::GerarNomeArqSchema(TLayOut aLayOut, double versaoServico) {
    const QString schema = ObterSchemaDoServico(LayOutToServico(aLayOut));
    if (schema.isEmpty())
        return QString();
    QString arquivo;
    // LocalizarSchema rewrites its version argument. The copy confines that change to this method,
    // so the caller sees a path and not which version was substituted.
    double versao = versaoServico;
    LocalizarSchema(schema, versao, arquivo);
    return arquivo;
}

// Unlike LocalizarSchema, this accepts no lower version: version 1 means a name ending in
// "_v1.00.xsd" and nothing else. When no folder has it, the path in the configured folder is
// returned all the same, so a non-empty result does not prove that the file exists. Version 0
// gives an empty text.
QString TFxNFe::GerarNomeArqSchemaEvento(TSchemaNFe aSchemaEventoNFe, double versaoServico) {
    if (versaoServico == 0)
        return QString();
    QString nome = SchemaEventoToStr(aSchemaEventoNFe);
    if (aSchemaEventoNFe == TSchemaNFe::schEnvEPEC)
        nome += GetNomeModeloDFe();
    nome += QStringLiteral("_v") + QString::number(versaoServico, 'f', 2) + QStringLiteral(".xsd");
    const QStringList pastas = PastasSchemas();
    for (const QString& pasta : pastas)
        if (QFileInfo::exists(pasta + nome))
            return pasta + nome;
    return Configuracoes().Arquivos().PathSchemas() + nome;
}

QString TFxNFe::LerVersaoDeParams(TLayOut layOutServico) {
    return LerVersaoServico(LayOutToServico(layOutServico),
                            VersaoDFToDbl(Configuracoes().Geral().VersaoDF()));
}

void TFxNFe::LerServicoDeParams(TLayOut layOutServico, double& versao, QString& url,
                                QString& servico, QString& soapAction) {
    QString uf;
    // The two SVC contingency modes are served by their own authorisers, so their names take the
    // place of the configured state in the lookup.
    switch (Configuracoes().Geral().FormaEmissao) {
        case TFxTipoEmissao::teSVCAN:
            uf = QStringLiteral("SVC-AN");
            break;
        case TFxTipoEmissao::teSVCRS:
            uf = QStringLiteral("SVC-RS");
            break;
        default:
            uf = Configuracoes().WebServices().UF();
    }
    // versao enters the base lookup as the configured layout. The texts are cleared first so that
    // a search without a result cannot leave an address from an earlier call.
    versao = VersaoDFToDbl(Configuracoes().Geral().VersaoDF());
    url.clear();
    servico.clear();
    soapAction.clear();
    TFxDFe::LerServicoDeParams(GetNomeModeloDFe(), uf, Configuracoes().WebServices().Ambiente,
                               LayOutToServico(layOutServico), versao, url, servico, soapAction);
}

TVersaoQrCode TFxNFe::AjustarVersaoQRCode(TVersaoQrCode aVersaoQRCode, TVersaoDF aVersaoXML) {
    // Layout 4.00 has QR-Code version 1.00 as its floor: veqr000 is raised to veqr100 and higher
    // settings stay. Other layouts give veqr000 whatever is configured.
    if (aVersaoXML == TVersaoDF::ve400)
        return std::max(aVersaoQRCode, TVersaoQrCode::veqr100);
    return TVersaoQrCode::veqr000;
}

QString TFxNFe::GetURLConsultaNFCe(int cUF, TFxTipoAmbiente tipoAmbiente, double versao) {
    bool ok = false;
    const double n = VersaoQrCodeToDbl(
        AjustarVersaoQRCode(Configuracoes().Geral().VersaoQRCode, DblToVersaoDF(ok, versao)));
    const QString uf = platform::fxutil::UFDoCodigoIBGE(cUF);
    if (Configuracoes().Geral().ModeloDF() == TModeloDF::moNFCe)
        return LerURLDeParams(QStringLiteral("NFCe"), uf, tipoAmbiente,
                              QStringLiteral("URL-ConsultaNFCe"), n);
    return LerURLDeParams(QStringLiteral("NFe"), uf, tipoAmbiente,
                          QStringLiteral("URL-ConsultaNFe"), n);
}

namespace {

// Each Latin-1 byte becomes two upper-case digits: "AB" gives "4142".
QString Hexa(const QString& texto) {
    return QString::fromLatin1(texto.toLatin1().toHex().toUpper());
}

QString Sha1Hexa(const QString& texto) {
    return QString::fromLatin1(
        QCryptographicHash::hash(texto.toLatin1(), QCryptographicHash::Sha1).toHex().toUpper());
}

// These state codes get their hexadecimal fields in lower case. The hash is taken over that text,
// so the case must be settled before hashing.
bool HexaMinusculo(int cUF) {
    return cUF == 35 || cUF == 41 || cUF == 50;
}

QString Valor(Currency c) {
    return c.ToString(2, QLatin1Char('.'));
}

// The marker is added only when missing, so the configured address may come with or without "?p=".
QString Separado(const QString& url, const QString& resto) {
    return url + (url.contains(QLatin1String("?p=")) ? QString() : QStringLiteral("?p=")) + resto;
}

// Drops punctuation and raises letters: "12.345.678/0001-90" becomes "12345678000190". Letters
// stay because a CNPJ may contain them.
QString SomenteDigitosLetras(const QString& s) {
    QString r;
    for (const QChar c : s)
        if (c.isDigit() || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
            (c >= QLatin1Char('a') && c <= QLatin1Char('z')))
            r += c.toUpper();
    return r;
}

}  // namespace

void TFxNFe::ExigirCSC() const {
    // Versions 1 and 2 need both values: the identifier goes into the address and into the hash,
    // the CSC into the hash alone.
    const TGeralConfNFe& g = const_cast<TFxNFe*>(this)->Configuracoes().Geral();
    if (g.CSC().trimmed().isEmpty() || g.IdCSC().trimmed().isEmpty())
        throw EFxNFeException(QStringLiteral(
            "CSC não informado: configure o IdCSC e o CSC da NFC-e para gerar o QR-Code."));
}

QString TFxNFe::GetURLQRCode(const TNFe& nfe) {
    const QString chave = dfe::util::ExtrairChaveDoId(nfe.infNFe.ID);
    // Model 55 is built as version 3. Other models follow the configuration after
    // AjustarVersaoQRCode, and whatever is neither 2.00 nor 3.00, veqr000 included, is built as
    // version 1.
    int versao = 3;
    if (nfe.Ide.modelo != 55) {
        bool ok = false;
        const TVersaoQrCode v = AjustarVersaoQRCode(Configuracoes().Geral().VersaoQRCode,
                                                    DblToVersaoDF(ok, nfe.infNFe.Versao));
        versao = v == TVersaoQrCode::veqr200 ? 2 : v == TVersaoQrCode::veqr300 ? 3 : 1;
    }
    if (versao == 3)
        return MontarQRCodeV3(nfe, chave);
    const QString url =
        LerURLDeParams(nfe.Ide.modelo == 55 ? QStringLiteral("NFe") : QStringLiteral("NFCe"),
                       platform::fxutil::UFDoCodigoIBGE(nfe.Ide.cUF), nfe.Ide.tpAmb,
                       QStringLiteral("URL-QRCode"), versao == 1 ? 1.00 : 2.00);
    return versao == 1 ? MontarQRCodeV1(nfe, url, chave) : MontarQRCodeV2(nfe, url, chave);
}

QString TFxNFe::MontarQRCodeV1(const TNFe& nfe, const QString& url, const QString& chave) {
    ExigirCSC();
    const TGeralConfNFe& g = Configuracoes().Geral();
    bool ok = false;
    const int id = g.IdCSC().trimmed().toInt(&ok);
    // Version 1 writes the identifier with six digits, so "1" becomes "000001", whereas
    // MontarQRCodeV2 turns "000001" into "1". Text that is not a number counts as 0 in both.
    const QString idCSC = QStringLiteral("%1").arg(ok ? id : 0, 6, 10, QLatin1Char('0'));
    const QString dest = !nfe.Dest.idEstrangeiro.trimmed().isEmpty()
                             ? nfe.Dest.idEstrangeiro.trimmed()
                             : SomenteDigitosLetras(nfe.Dest.CNPJCPF);
    const QDateTime dh = TDateTimeToDateTime(nfe.Ide.dEmi);
    const QString uf = platform::fxutil::UFDoCodigoIBGE(nfe.Ide.cUF, true);
    QString data = Hexa(dh.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")) +
                        platform::fxutil::TimeZoneConf::Global().OffsetTexto(dh, uf));
    QString digest = Hexa(nfe.signature.DigestValue);
    if (HexaMinusculo(nfe.Ide.cUF)) {
        data = data.toLower();
        digest = digest.toLower();
    }
    const QString entrada =
        QStringLiteral("chNFe=") + chave + QStringLiteral("&nVersao=100&tpAmb=") +
        TipoAmbienteToStr(nfe.Ide.tpAmb) +
        (dest.isEmpty() ? QString() : QStringLiteral("&cDest=") + dest) +
        QStringLiteral("&dhEmi=") + data + QStringLiteral("&vNF=") + Valor(nfe.Total.ICMSTot.vNF) +
        QStringLiteral("&vICMS=") + Valor(nfe.Total.ICMSTot.vICMS) + QStringLiteral("&digVal=") +
        digest + QStringLiteral("&cIdToken=");
    // The CSC follows the identifier in the hashed text but never appears in the address. The
    // address reuses the same entrada, because a different order or case of its parameters would
    // no longer match the hash.
    const QString hash = Sha1Hexa(entrada + idCSC + g.CSC());
    return url + (url.contains(QLatin1Char('?')) ? QStringLiteral("&") : QStringLiteral("?")) +
           entrada + idCSC + QStringLiteral("&cHashQRCode=") + hash;
}

QString TFxNFe::MontarQRCodeV2(const TNFe& nfe, const QString& url, const QString& chave,
                               const QString& digitoVersao) {
    ExigirCSC();
    const TGeralConfNFe& g = Configuracoes().Geral();
    bool ok = false;
    const int id = g.IdCSC().trimmed().toInt(&ok);
    const QString idCSC = QString::number(ok ? id : 0);
    QString parte = chave + QLatin1Char('|') + digitoVersao + QLatin1Char('|') +
                    TipoAmbienteToStr(nfe.Ide.tpAmb) + QLatin1Char('|');
    // Index 34 is the 35th character of the access key, the emission type, and 9 is the offline
    // contingency of the NFC-e. The service may not have received such a note yet, so day, total
    // and digest travel in the code itself.
    if (chave.mid(34, 1) == QLatin1String("9")) {
        QString digest = Hexa(nfe.signature.DigestValue);
        if (HexaMinusculo(nfe.Ide.cUF))
            digest = digest.toLower();
        parte +=
            QStringLiteral("%1").arg(TDateTimeToDate(nfe.Ide.dEmi).day(), 2, 10, QLatin1Char('0')) +
            QLatin1Char('|') + Valor(nfe.Total.ICMSTot.vNF) + QLatin1Char('|') + digest +
            QLatin1Char('|');
    }
    const QString hash = Sha1Hexa(parte + idCSC + g.CSC());
    return Separado(url, parte + idCSC + QLatin1Char('|') + hash);
}

// Version 3 uses no CSC. An ordinary note carries key, version and environment alone; an offline
// one adds day, total and recipient, then the value CalcHash returns for the text built up to that
// point.
QString TFxNFe::MontarQRCodeV3(const TNFe& nfe, const QString& chave) {
    QString parte = chave + QStringLiteral("|3|") + TipoAmbienteToStr(nfe.Ide.tpAmb);
    if (chave.mid(34, 1) == QLatin1String("9")) {
        const QString idEst = nfe.Dest.idEstrangeiro.trimmed();
        const QString doc = SomenteDigitosLetras(nfe.Dest.CNPJCPF);
        QString tpIdDest;
        if (!idEst.isEmpty())
            tpIdDest = QStringLiteral("3");
        // A document of 11 characters is type 2 and one of 14 is type 1. Without any recipient,
        // type and identifier stay empty but their bars remain, so the positions of the fields do
        // not shift.
        if (doc.size() == 11)
            tpIdDest = QStringLiteral("2");
        if (doc.size() == 14)
            tpIdDest = QStringLiteral("1");
        const QString idDest = !idEst.isEmpty() ? idEst : doc;
        parte +=
            QLatin1Char('|') +
            QStringLiteral("%1").arg(TDateTimeToDate(nfe.Ide.dEmi).day(), 2, 10, QLatin1Char('0')) +
            QLatin1Char('|') + Valor(nfe.Total.ICMSTot.vNF) + QLatin1Char('|') + tpIdDest +
            QLatin1Char('|') + idDest;
        const QByteArray assinatura =
            SSL().CalcHash(parte.toUtf8(), TSSLDgst::dgstSHA1, TSSLHashOutput::outBase64, true);
        parte += QLatin1Char('|') + QString::fromLatin1(assinatura);
    }
    const QString url =
        LerURLDeParams(nfe.Ide.modelo == 55 ? QStringLiteral("NFe") : QStringLiteral("NFCe"),
                       platform::fxutil::UFDoCodigoIBGE(nfe.Ide.cUF), nfe.Ide.tpAmb,
                       QStringLiteral("URL-QRCode"), 3.00);
    return Separado(url, parte);
}

QString TFxNFe::GetURLQRCode(int cUF, TFxTipoAmbiente tipoAmbiente, const QString& aChaveNFe,
                             const QString& destinatario, TDateTime dataHoraEmissao,
                             Currency valorTotalNF, Currency valorTotalICMS,
                             const QString& digestValue, double versao) {
    bool ok = false;
    const TVersaoQrCode v =
        AjustarVersaoQRCode(Configuracoes().Geral().VersaoQRCode, DblToVersaoDF(ok, versao));
    // A temporary note carries the loose arguments to the builders that normally read a real one.
    // The recipient goes into idEstrangeiro, which the version 1 builder uses as given, without
    // the filtering that CNPJCPF gets.
    TNFe nfe;
    nfe.infNFe.ID = aChaveNFe;
    nfe.infNFe.Versao = versao;
    nfe.Ide.cUF = cUF;
    nfe.Ide.tpAmb = tipoAmbiente;
    nfe.Ide.dEmi = dataHoraEmissao;
    nfe.Ide.modelo = 65;
    nfe.Dest.idEstrangeiro = destinatario.trimmed();
    nfe.Total.ICMSTot.vNF = valorTotalNF;
    nfe.Total.ICMSTot.vICMS = valorTotalICMS;
    nfe.signature.DigestValue = digestValue;
    const QString chave = dfe::util::ExtrairChaveDoId(aChaveNFe);
    const QString url =
        LerURLDeParams(QStringLiteral("NFCe"), platform::fxutil::UFDoCodigoIBGE(cUF), tipoAmbiente,
                       QStringLiteral("URL-QRCode"), VersaoQrCodeToDbl(v));
    if (v < TVersaoQrCode::veqr200)
        return MontarQRCodeV1(nfe, url, chave);
    return MontarQRCodeV2(nfe, url, chave, VersaoQrCodeToStr(v));
}

// Modulo 11 check digit, with weights cycling from 2 to 9 starting at the right. Thirty-four zeros
// and a final 3 sum to 6, so the digit is 11 - 6 = 5; remainders 0 and 1 give 0, since 11 and 10
// do not fit in one digit. ok reports the length only, and a digit is returned even when it is
// false.
int TFxNFe::DigitoChaveContingencia(const QString& chave35, bool& ok) {
    static const char* pesos = "43298765432987654329876543298765432";
    ok = chave35.size() == 35;
    int soma = 0;
    for (int i = 0; i < chave35.size() && i < 35; ++i)
        soma += (chave35.at(i).unicode() - '0') * (pesos[i] - '0');
    const int resto = soma % 11;
    return resto == 0 || resto == 1 ? 0 : 11 - resto;
}

// The parts have fixed widths: 2 for the state, 1 for the emission type, 14 for the document, 14
// for the total, 1 each for the ICMS and ST flags and 2 for the day. Those 35 digits are what
// DigitoChaveContingencia expects, and its digit makes 36.
QString TFxNFe::GerarChaveContingencia(const TNFe& nfe) {
    const bool exterior = nfe.Dest.EnderDest.UF == QLatin1String("EX");
    QString chave;
    if (exterior)
        chave = QStringLiteral("99");
    else {
        // An outgoing note takes the recipient's municipality, any other the issuer's. The first
        // two digits of the code are the state, so 3550308 gives "35".
        const int cMun =
            nfe.Ide.tpNF == TTipoNFe::tnSaida ? nfe.Dest.EnderDest.cMun : nfe.Emit.EnderEmit.cMun;
        chave = QString::number(cMun).left(2).rightJustified(2, QLatin1Char('0'));
    }
    switch (nfe.Ide.tpEmis) {
        case TFxTipoEmissao::teContingencia:
        case TFxTipoEmissao::teFSDA:
        case TFxTipoEmissao::teSVCAN:
        case TFxTipoEmissao::teSVCRS:
            chave += TipoEmissaoToStr(nfe.Ide.tpEmis);
            break;
        default:
            chave += QLatin1Char('0');
    }
    if (exterior)
        chave += QString(14, QLatin1Char('0'));
    else
        chave += nfe.Dest.CNPJCPF.trimmed().left(14).rightJustified(14, QLatin1Char('0'));
    // Raw is divided down to whole cents after rounding. With Raw counting ten-thousandths, 12.34
    // is 123400, then 1234, and is written as "00000000001234".
    const std::int64_t centavos = nfe.Total.ICMSTot.vNF.RoundHalfEven(2).Raw() / 100;
    chave += QString::number(centavos).rightJustified(14, QLatin1Char('0'));
    chave += nfe.Total.ICMSTot.vICMS.IsZero() ? QLatin1Char('2') : QLatin1Char('1');
    chave += nfe.Total.ICMSTot.vST.IsZero() ? QLatin1Char('2') : QLatin1Char('1');
    chave += QStringLiteral("%1").arg(TDateTimeToDate(nfe.Ide.dEmi).day(), 2, 10, QLatin1Char('0'));
    bool ok = false;
    chave += QString::number(DigitoChaveContingencia(chave, ok));
    return chave;
}

// The printing methods call this first because they use danfe_ without testing it themselves.
void TFxNFe::ExigirDANFE() const {
    if (!danfe_)
        throw EFxNFeException(QStringLiteral("Componente DANFE não associado."));
}

void TFxNFe::ImprimirEvento() {
    ExigirDANFE();
    danfe_->ImprimirEVENTO(nullptr);
}

void TFxNFe::ImprimirEventoPDF() {
    ExigirDANFE();
    danfe_->ImprimirEVENTOPDF(nullptr);
}

void TFxNFe::ImprimirInutilizacao() {
    ExigirDANFE();
    danfe_->ImprimirINUTILIZACAO(nullptr);
}

void TFxNFe::ImprimirInutilizacaoPDF() {
    ExigirDANFE();
    danfe_->ImprimirINUTILIZACAOPDF(nullptr);
}

void TFxNFe::EnviarEmail(const QString& sPara, const QString& sAssunto,
                         const QStringList& sMensagem, const QStringList& sCC,
                         const QStringList& anexos, const QByteArray* streamNFe,
                         const QString& nomeArq, const QStringList& sReplyTo,
                         const QStringList& sBCC) {
    ComStatus(*this, TStatusFxNFe::stNFeEmail, TStatusFxNFe::stIdle, [&] {
        TFxDFe::EnviarEmail(sPara, sAssunto, sMensagem, sCC, anexos, streamNFe, nomeArq, sReplyTo,
                            sBCC);
    });
}

bool TFxNFe::GravarStream(QIODevice& stream) {
    // XML generated earlier is written as it stands; only an empty one triggers GerarXml.
    if (eventoNFe_->XmlEnvio.isEmpty())
        eventoNFe_->GerarXml();
    const QByteArray bytes = eventoNFe_->XmlEnvio.toUtf8();
    if (auto* buffer = qobject_cast<QBuffer*>(&stream)) {
        // QBuffer ignores setData while it is open, so it is closed, refilled and reopened. The
        // final seek leaves the position at the end, as a plain write would.
        buffer->close();
        buffer->setData(bytes);
        buffer->open(QIODevice::ReadWrite);
        buffer->seek(bytes.size());
    } else {
        stream.seek(0);
        stream.write(bytes);
    }
    return true;
}

void TFxNFe::EnviarEmailEvento(const QString& sPara, const QString& sAssunto,
                               const QStringList& sMensagem, const QStringList& sCC,
                               const QStringList& anexos, const QStringList& sReplyTo) {
    // The name comes from the first event's id. With an empty batch only the suffix remains.
    const auto nome = [this] {
        const QString chave =
            eventoNFe_->Evento.Count() > 0
                ? dfe::util::ExtrairChaveDoId(eventoNFe_->Evento.Items(0).InfEvento.id)
                : QString();
        return chave + QStringLiteral("-procEventoNFe.xml");
    };
    const auto imprimirPDF = [this] {
        // This throws when no DANFE is set, so the next line reaches danfe_ only when there is
        // one. The file name is read after printing.
        ImprimirEventoPDF();
        return danfe_->ArquivoPDF;
    };
    EnviarEmailXml([this](QIODevice& s) { GravarStream(s); }, nome, imprimirPDF, true, sPara,
                   sAssunto, sMensagem, sCC, anexos, sReplyTo, {});
}

void TFxNFe::ConferirCertificadoEmitente(const QString& cnpjCpfEmitente) {
    // An empty text means no mismatch between certificate and issuer was found; otherwise the text
    // itself becomes the exception's message.
    const QString divergencia = DivergenciaCertificadoEmitente(cnpjCpfEmitente);
    if (!divergencia.isEmpty())
        throw EFxNFeException(divergencia);
}

}  // namespace dfe::nfe

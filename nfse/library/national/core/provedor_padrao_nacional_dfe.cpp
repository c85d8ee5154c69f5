#include <QRegularExpression>
#include <QUrl>

#include <unordered_map>

#include "dfe/util/core/dfe_util.h"
#include "dfe/xml/core/xml_document.h"
#include "nfse/library/component/core/notas_fiscais.h"
#include "nfse/library/model/core/nfse_exception.h"
#include "nfse/library/national/core/provedor_padrao_nacional.h"
#include "nfse/library/national/core/provedor_padrao_nacional_json.h"

// The distribution of the national document store: the NFS-e and events of a lot read into
// summaries, the NFS-e matched to the component's documents by provider, series and number.

namespace nfse::library {

using namespace padrao_nacional;

namespace {

QString Codificado(const QString& valor) {
    return QString::fromLatin1(QUrl::toPercentEncoding(valor));
}

struct IdentificacaoDps {
    QString documento, serie, numero, emissao;
};

IdentificacaoDps LerDps(const QByteArray& xml) {
    dfe::TFxXmlDocument doc;
    doc.LoadFromXml(xml);
    const dfe::TFxXmlNode* inf = Filho(Filho(Filho(doc.Root(), "infNFSe"), "DPS"), "infDPS");
    const dfe::TFxXmlNode* prest = Filho(inf, "prest");
    IdentificacaoDps id;
    id.numero = TextoDe(inf, "nDPS");
    id.serie = TextoDe(inf, "serie");
    id.emissao = TextoDe(inf, "dhEmi");
    id.documento = TextoDe(prest, "CNPJ");
    if (id.documento.isEmpty())
        id.documento = TextoDe(prest, "CPF");
    return id;
}

// Empty when the distributed NFS-e passes the external check, else why it does not.
QString RecusaExterna(TFxNFSeX& componente, const QString& recebido, const IdentificacaoDps& id) {
    // The check runs on a list of its own: the DPS signed with the provider's own certificate,
    // valid at emission and chained to a trusted authority, and the NFS-e by the authority.
    TNotasFiscais conferir(componente);
    TNotaFiscal* sonda = nullptr;
    try {
        conferir.LoadFromString(
            TFxNFSeProviderPadraoNacional::TrocarEntidadesPorColchetes(recebido), false);
        sonda = &conferir.Items(conferir.Count() - 1);
    } catch (const std::exception&) {
        // A note the reader does not read is checked with what identifies it in the text.
        const IdentificacaoNfse ident = LerIdentificacao(recebido.toUtf8());
        sonda = &conferir.New();
        TNFSe& n = sonda->NFSe();
        n.infNFSe.nNFSe = ident.nNFSe;
        n.infNFSe.dhProc = ident.dhProc;
        n.DataEmissaoRps = DataHoraIso(id.emissao);
        n.IdentificacaoRps.Numero = id.numero;
        n.Prestador.IdentificacaoPrestador.CpfCnpj = id.documento;
    }
    sonda->GuardarXmlNfse(recebido);
    if (sonda->VerificarAssinaturaExterna())
        return QString();
    return sonda->ErroValidacao.trimmed();
}

}  // namespace

void TFxNFSeProviderPadraoNacional::PrepararConsultarDFe(TNFSeConsultarDFeResponse& Response) {
    const QString chave = Response.ChaveNFSe.trimmed();
    const QString cnpj = Response.Cnpj.trimmed();
    QString caminho;
    if (!chave.isEmpty()) {
        if (!ChaveNFSeValida(chave)) {
            AdicionarErro(Response, "X118", QStringLiteral("Chave da NFSe inválida: ") + chave);
            return;
        }
        caminho = QStringLiteral("/NFSe/") + Codificado(chave) + QStringLiteral("/Eventos");
    } else {
        if (Response.NSU < 0)
            throw EFxNFSeException(QStringLiteral("NSU inválido: ") +
                                   QString::number(Response.NSU));
        caminho = QStringLiteral("/DFe/") + QString::number(Response.NSU);
        if (!cnpj.isEmpty()) {
            static const QRegularExpression valido(QStringLiteral("^[A-Za-z0-9]{14}$"));
            if (!valido.match(cnpj).hasMatch())
                throw EFxNFSeException(QStringLiteral("CNPJ inválido: ") + cnpj);
            caminho += QStringLiteral("?cnpjConsulta=") + Codificado(cnpj);
        }
    }
    PrepararGet(Response, caminho);
}

void TFxNFSeProviderPadraoNacional::TratarRetornoConsultarDFe(TNFSeConsultarDFeResponse& Response) {
    TratarRetornoJson(Response, [&](const nlohmann::json& j) {
        Response.Data = DataHoraIso(Texto(j, "DataHoraProcessamento"));
        Response.Situacao = Texto(j, "StatusProcessamento");
        if (Response.Situacao != QLatin1String("DOCUMENTOS_LOCALIZADOS"))
            return;
        const auto lote = j.find("LoteDFe");
        if (lote == j.end() || !lote->is_array())
            return;

        // The list is indexed once, so that a lot is matched in linear time; the first of equal
        // keys wins, as in the list's own finder.
        TNotasFiscais& notas = Componente().NotasFiscais();
        std::unordered_map<QString, TNotaFiscal*> indice;
        bool indexado = false;

        for (const nlohmann::json& e : *lote) {
            TNFSeResumoCollectionItem& item = Response.Resumos().New();
            item.NSU = Texto(e, "NSU").toInt();
            item.ChaveDFe = Texto(e, "ChaveAcesso");
            item.TipoDoc = Texto(e, "TipoDocumento");
            item.TipoEvento = Texto(e, "TipoEvento");
            try {
                const QByteArray xml = DesempacotarMembro(Texto(e, "ArquivoXml"), false);
                if (xml.isEmpty()) {
                    AdicionarErro(Response, "X203",
                                  QStringLiteral("Não foi retornado nenhuma NFSe."));
                    return;
                }
                if (item.TipoDoc != QLatin1String("NFSE")) {
                    LerXmlEvento(Response, xml, LeituraEvento::Distribuicao, QString(), &item);
                    continue;
                }
                const IdentificacaoDps id = LerDps(xml);
                if (!indexado) {
                    for (int i = 0; i < notas.Count(); ++i) {
                        const TNFSe& n = notas.Items(i).NFSe();
                        indice.emplace(TNotasFiscais::ChaveCnpjCpfSerieRps(
                                           n.Prestador.IdentificacaoPrestador.CpfCnpj,
                                           n.IdentificacaoRps.Serie, n.IdentificacaoRps.Numero),
                                       &notas.Items(i));
                    }
                    indexado = true;
                }
                const QString chave =
                    TNotasFiscais::ChaveCnpjCpfSerieRps(id.documento, id.serie, id.numero);
                const auto achada = indice.find(chave);
                TNotaFiscal* nota = achada == indice.end() ? nullptr : achada->second;
                // The reader gets brackets for escaped angle brackets; the note keeps the bytes
                // as received.
                const QString recebido = QString::fromUtf8(xml);
                // A distributed NFS-e counts only as the external check says, before it touches
                // a note of the list or a file: one that fails is reported and left out.
                const QString recusa = RecusaExterna(Componente(), recebido, id);
                if (!recusa.isEmpty()) {
                    AdicionarAlerta(Response, "X999",
                                    QStringLiteral("NFS-e distribuída recusada (NSU %1): %2")
                                        .arg(item.NSU)
                                        .arg(recusa));
                    continue;
                }
                TNotaFiscal* alvo = nullptr;
                try {
                    alvo = &CarregarXmlNfse(nota, TrocarEntidadesPorColchetes(recebido));
                } catch (const std::exception& erro) {
                    // Kept as received with what identifies it, as the issue keeps one.
                    const IdentificacaoNfse ident = LerIdentificacao(xml);
                    alvo = nota ? nota : &notas.New();
                    TNFSe& n = alvo->NFSe();
                    n.Numero = n.infNFSe.nNFSe = ident.nNFSe;
                    n.CodigoVerificacao = n.infNFSe.ID = n.ChaveAcesso = ident.chave;
                    n.infNFSe.dhProc = ident.dhProc;
                    n.IdentificacaoRps.Numero = id.numero;
                    n.IdentificacaoRps.Serie = id.serie;
                    n.Prestador.IdentificacaoPrestador.CpfCnpj = id.documento;
                    AdicionarAlerta(Response, "X999", kNaoLida + MensagemDe(erro));
                }
                alvo->GuardarXmlNfse(recebido);
                indice.emplace(chave, alvo);
                SalvarXmlNfse(*alvo);
                item.NomeArq = alvo->NomeArq;
                item.XmlRetorno = alvo->XmlNfse();
            } catch (const std::exception& erro) {
                ErroDeConexao(Response, erro);
            }
        }
    });
}

}  // namespace nfse::library

#include "transport/cte/library/core/cte_distribuicao.h"

#include "dfe/base/core/dfe_exception.h"
#include "dfe/webservice/core/dfe_comum.h"
#include "platform/fxutil/texto.h"
#include "transport/cte/library/core/conhecimentos.h"
#include "transport/cte/library/core/fx_cte.h"

namespace transport::cte {

using dfe::TSchemaDFe;

namespace {

const QString kCRLF = QStringLiteral("\r\n");

bool Documento(TSchemaDFe s) {
    return s == TSchemaDFe::schprocCTe || s == TSchemaDFe::schprocCTeOS ||
           s == TSchemaDFe::schprocGTVe || s == TSchemaDFe::schprocCTeSimp;
}

}  // namespace

TDistribuicaoDFe::TDistribuicaoDFe(TFxCTe* owner)
    : TCTeWebService(owner),
      retorno_(std::make_unique<dfe::TRetDistDFeInt>(owner, QStringLiteral("CTe"))) {
    Clear();
}

TDistribuicaoDFe::~TDistribuicaoDFe() = default;

void TDistribuicaoDFe::Clear() {
    TCTeWebService::Clear();
    PStatus = TStatusFxCTe::stCTeDistDFeInt;
    PLayout = TLayOutCTe::LayCTeDistDFeInt;
    FPArqEnv = QStringLiteral("con-dist-dfe");
    FPArqResp = QStringLiteral("dist-dfe");
    FPBodyElement = QStringLiteral("cteDistDFeInteresse");
    FPHeaderElement.clear();
    retorno_ = std::make_unique<dfe::TRetDistDFeInt>(componente_, QStringLiteral("CTe"));
    listaArqs_.clear();
    nomeArq_.clear();
}

void TDistribuicaoDFe::DefinirURL() {
    FPHeaderElement = ConfiguracoesCTe().Geral().VersaoDF() == TVersaoCTe::ve400
                          ? QString()
                          : QStringLiteral("cteCabecMsg");
    const TFxCTe::TSecaoServico s = componente_->SecaoDistribuicao();
    LocalizarEndereco(s.modelo, s.uf, s.ambiente, LayOutCTeToServico(PLayout), s.versao);
}

void TDistribuicaoDFe::DefinirServicoEAction() {
    FPServico = GerarNameSpaceWsdl() + QStringLiteral("CTeDistribuicaoDFe");
    FPSoapAction = FPServico + QStringLiteral("/cteDistDFeInteresse");
}

void TDistribuicaoDFe::DefinirDadosMsg() {
    dfe::TDistDFeInt dist(
        FPVersaoServico,
        QStringLiteral("xmlns=\"") + componente_->GetNameSpaceURI() + QLatin1Char('"'),
        QStringLiteral("cteDadosMsg"), QStringLiteral("consChCTe"), QStringLiteral("chCTe"), true);
    dist.tpAmb = ConfiguracoesCTe().WebServices().Ambiente;
    dist.cUFAutor = cUFAutor;
    dist.CNPJCPF = CNPJCPF;
    dist.ultNSU = ultNSU;
    dist.NSU = NSU;
    dist.Chave = chCTe.trimmed();
    FPDadosMsg = dist.GerarXML();
}

QString TDistribuicaoDFe::NomeDoItem(const dfe::TdocZipCollectionItem& item) {
    if (Documento(item.schema)) {
        const QString chave = platform::fxutil::SomenteLetrasENumeros(item.resDFe.chDFe);
        return dfe::ChaveAcessoBemFormada(chave) ? chave + QStringLiteral("-cte.xml") : QString();
    }
    if (item.schema == TSchemaDFe::schprocEventoCTe) {
        // The event Id: type (6), key (44) and sequence (3 from 4.00 on, 2 before).
        const QString id =
            platform::fxutil::SomenteLetrasENumeros(dfe::DesdePrimeirosDigitos(item.procEvento.Id));
        const bool forma = (id.size() == 53 || id.size() == 52) &&
                           platform::fxutil::ApenasDigitos(id.left(6)) &&
                           dfe::ChaveAcessoBemFormada(id.mid(6, 44)) &&
                           platform::fxutil::ApenasDigitos(id.mid(50));
        return forma ? id + QStringLiteral("-procEventoCTe.xml") : QString();
    }
    return QString();
}

QString TDistribuicaoDFe::PastaDocumentoDistribuido(const dfe::TdocZipCollectionItem& item) const {
    auto& a = componente_->Configuracoes().Arquivos();
    QDateTime data = QDateTime::currentDateTime();
    if (a.EmissaoPathCTe)
        data = item.resDFe.dhEmi.isValid() ? item.resDFe.dhEmi : item.procEvento.dhEvento;
    QString pasta =
        Documento(item.schema)
            ? a.GetPathDownload(item.resDFe.xNome, item.resDFe.CNPJCPF, item.resDFe.IE, data)
            : a.GetPathDownloadEvento(item.procEvento.tpEvento, item.resDFe.xNome,
                                      item.procEvento.CNPJ, item.resDFe.IE, data);
    if (!pasta.endsWith(QLatin1Char('/')))
        pasta += QLatin1Char('/');
    return pasta;
}

bool TDistribuicaoDFe::TratarResposta() {
    FPRetWS =
        dfe::ExtrairConteudoResposta(FPRetornoWS, QStringLiteral("cteDistDFeInteresseResult"));
    VerificarSemResposta();
    retorno_->XmlRetorno = FPRetWS;
    if (!retorno_->LerXml())
        throw dfe::EFxDFeException(QStringLiteral("Resposta inválida do webservice:\r\n") +
                                   FPRetWS);
    const bool salvar = ConfiguracoesCTe().Arquivos().Salvar;
    for (int i = 0; i < retorno_->docZip.Count(); ++i) {
        dfe::TdocZipCollectionItem& item = retorno_->docZip.Items(i);
        nomeArq_.clear();
        // Only this family's names and folders: what the core proposed is set aside.
        item.NomeArq.clear();
        // A document the core refused on its own (its reason names the NSU) is logged; the
        // query goes past it.
        if (!item.Recusa.isEmpty()) {
            bool tratado = false;
            componente_->FazerLog(QStringLiteral("Documento distribuído recusado: ") + item.Recusa,
                                  tratado);
            continue;
        }
        if (item.XML.isEmpty())
            continue;
        const QString nome = NomeDoItem(item);
        if (nome.isEmpty())
            continue;
        // A CT-e from outside counts only when its signature, its issuer's certificate and its
        // protocol pass the external check; one that fails is dropped.
        if (Documento(item.schema)) {
            TConhecimentos conferir(componente_);
            QString erro;
            bool assinado = false;
            try {
                assinado =
                    conferir.LoadFromString(item.XML) && conferir.VerificarAssinaturaExterna(erro);
            } catch (const std::exception& e) {
                erro = QString::fromUtf8(e.what());
            }
            if (!assinado) {
                bool tratado = false;
                componente_->FazerLog(
                    QStringLiteral("Documento distribuído recusado: ") + nome + kCRLF + erro,
                    tratado);
                item.XML.clear();
                continue;
            }
        }
        nomeArq_ = nome;
        listaArqs_ << nome;
        if (salvar) {
            const QString pasta = PastaDocumentoDistribuido(item);
            item.NomeArq = pasta + nome;
            componente_->Gravar(nome, item.XML, pasta);
        }
    }
    FPMsg = retorno_->xMotivo;
    return retorno_->cStat == 137 || retorno_->cStat == 138;
}

QString TDistribuicaoDFe::GerarMsgLog() {
    const dfe::TRetDistDFeInt& r = *retorno_;
    return QStringLiteral("Versão Layout: %1 ").arg(r.versao) + kCRLF +
           QStringLiteral("Ambiente: %1 ").arg(dfe::TipoAmbienteToStr(r.tpAmb)) + kCRLF +
           QStringLiteral("Versão Aplicativo: %1 ").arg(r.verAplic) + kCRLF +
           QStringLiteral("Status Código: %1 ").arg(r.cStat) + kCRLF +
           QStringLiteral("Status Descrição: %1 ").arg(r.xMotivo) + kCRLF +
           QStringLiteral("Resposta: %1 ").arg(DataHoraCTe(r.dhResp)) + kCRLF +
           QStringLiteral("Último NSU: %1 ").arg(r.ultNSU) + kCRLF +
           QStringLiteral("Máximo NSU: %1 ").arg(r.maxNSU) + kCRLF;
}

QString TDistribuicaoDFe::GerarMsgErro(const std::exception&) {
    return QStringLiteral("WebService Distribuição de DFe:") + kCRLF +
           QStringLiteral("- Inativo ou Inoperante tente novamente.");
}

}  // namespace transport::cte

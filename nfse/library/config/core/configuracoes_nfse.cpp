#include "nfse/library/config/core/configuracoes_nfse.h"

#include <mutex>

#include <QDir>
#include <QRegularExpression>

#include "dfe/config/core/campos_ini.h"
#include "dfe/config/core/ini_segredo.h"
#include "nfse/library/config/core/dono_configuracoes_nfse.h"
#include "nfse/library/config/core/provedor_nfse.h"
#include "nfse/library/model/core/funcoes_nfse.h"
#include "nfse/library/model/core/nfse_exception.h"
#include "platform/base/ini_file.h"

namespace nfse::library {

using platform::base::TIniFile;
namespace ini = dfe::ini;

namespace {

using G = TGeralConfNFSe;
using TTextoEmitente = QString& (*)(TEmitenteConfNFSe&);

// A text of the issuer: written as it is, read only when present.
ini::TCampo<G> TextoEmitente(const char* chave, TTextoEmitente ref) {
    return {ini::TSecao::Sessao, chave,
            [ref](const G& g, TIniFile& f, const QString& s, const QString& k) {
                f.WriteString(s, k, ref(const_cast<TEmitenteConfNFSe&>(g.Emitente)));
            },
            [ref](G& g, const TIniFile& f, const QString& s, const QString& k, bool) {
                ini::LerStr(f, s, k, ref(g.Emitente));
            },
            nullptr};
}

// A credential of the issuer: written only encrypted with the installation's key; without
// that key nothing is written, and a value written in clear by an older version is removed
// rather than left in the file. Read in the protected form (kept when it does not decrypt with
// this installation's key) or as a plain value written earlier.
ini::TCampo<G> SegredoEmitente(const char* chave, TTextoEmitente ref) {
    return {ini::TSecao::Sessao, chave,
            [ref](const G& g, TIniFile& f, const QString& s, const QString& k) {
                const QString valor = ref(const_cast<TEmitenteConfNFSe&>(g.Emitente));
                if (!g.Owner()->ChaveCryptINI.isEmpty())
                    f.WriteString(s, k, g.Owner()->CifrarSegredo(valor.toUtf8()));
                else if (f.ValueExists(s, k) && !dfe::EhSegredoINI(f.ReadString(s, k, {})))
                    f.DeleteKey(s, k);
            },
            [ref](G& g, const TIniFile& f, const QString& s, const QString& k, bool) {
                if (!f.ValueExists(s, k))
                    return;
                const QString texto = f.ReadString(s, k, QString());
                if (!dfe::EhSegredoINI(texto)) {
                    ref(g.Emitente) = texto;
                    return;
                }
                const QByteArray& chaveIni = g.Owner()->ChaveCryptINI;
                if (chaveIni.isEmpty())
                    return;
                if (const auto valor = dfe::DecifrarSegredoINI(texto, chaveIni))
                    ref(g.Emitente) = QString::fromUtf8(*valor);
            },
            nullptr};
}

#define NFSE_EMITENTE(campo) [](TEmitenteConfNFSe& e) -> QString& { return e.campo; }
#define NFSE_DADOS(campo) [](TEmitenteConfNFSe& e) -> QString& { return e.DadosEmitente.campo; }

}  // namespace

// ---- general ----

const ini::TCampos<G>& TGeralConfNFSe::CamposNFSe() {
    using ini::TSecao;
    static const ini::TCampos<G> campos = {
        ini::Propriedade(TSecao::Sessao, "CodigoMunicipio", &G::CodigoMunicipio,
                         &G::SetCodigoMunicipio),
        ini::Campo(TSecao::Sessao, "CNPJPrefeitura", &G::CNPJPrefeitura),
        ini::Campo(TSecao::Sessao, "ConsultaLoteAposEnvio", &G::ConsultaLoteAposEnvio),
        ini::Campo(TSecao::Sessao, "ConsultaAposCancelar", &G::ConsultaAposCancelar),
        ini::Campo(TSecao::Sessao, "MontarPathSchema", &G::MontarPathSchema),
        ini::CampoEnum(TSecao::Sessao, "LayoutNFSe", &G::LayoutNFSe, 3),
        ini::CampoEnum(TSecao::Sessao, "Assinaturas", &G::Assinaturas, 3),
        ini::CampoEnum(TSecao::Sessao, "FormatoDiscriminacao", &G::FormDiscriminacao, 4),
        ini::Propriedade(TSecao::Sessao, "APIPropria", &G::APIPropria, &G::SetAPIPropria),
        ini::Campo(TSecao::Sessao, "GerarTodasSecoes", &G::GerarTodasSecoes),
        ini::Campo(TSecao::Sessao, "Documentar", &G::Documentar),
        TextoEmitente("Emitente.CNPJ", NFSE_EMITENTE(CNPJ)),
        TextoEmitente("Emitente.InscMun", NFSE_EMITENTE(InscMun)),
        TextoEmitente("Emitente.CodigoImobiliario", NFSE_EMITENTE(CodigoImobiliario)),
        TextoEmitente("Emitente.RazSocial", NFSE_EMITENTE(RazSocial)),
        TextoEmitente("Emitente.WSUser", NFSE_EMITENTE(WSUser)),
        SegredoEmitente("Emitente.WSSenha", NFSE_EMITENTE(WSSenha)),
        SegredoEmitente("Emitente.WSFraseSecr", NFSE_EMITENTE(WSFraseSecr)),
        SegredoEmitente("Emitente.WSChaveAcesso", NFSE_EMITENTE(WSChaveAcesso)),
        SegredoEmitente("Emitente.WSChaveAutoriz", NFSE_EMITENTE(WSChaveAutoriz)),
        TextoEmitente("Emitente.Dados.NomeFantasia", NFSE_DADOS(NomeFantasia)),
        TextoEmitente("Emitente.Dados.InscricaoEstadual", NFSE_DADOS(InscricaoEstadual)),
        TextoEmitente("Emitente.Dados.Endereco", NFSE_DADOS(Endereco)),
        TextoEmitente("Emitente.Dados.Numero", NFSE_DADOS(Numero)),
        TextoEmitente("Emitente.Dados.CEP", NFSE_DADOS(CEP)),
        TextoEmitente("Emitente.Dados.Bairro", NFSE_DADOS(Bairro)),
        TextoEmitente("Emitente.Dados.Complemento", NFSE_DADOS(Complemento)),
        TextoEmitente("Emitente.Dados.Municipio", NFSE_DADOS(Municipio)),
        TextoEmitente("Emitente.Dados.UF", NFSE_DADOS(UF)),
        TextoEmitente("Emitente.Dados.CodigoMunicipio", NFSE_DADOS(CodigoMunicipio)),
        TextoEmitente("Emitente.Dados.Telefone", NFSE_DADOS(Telefone)),
        TextoEmitente("Emitente.Dados.Email", NFSE_DADOS(Email)),
    };
    return campos;
}

#undef NFSE_EMITENTE
#undef NFSE_DADOS

TDonoConfiguracoesNFSe* TGeralConfNFSe::Dono() const {
    return dynamic_cast<TDonoConfiguracoesNFSe*>(owner_->Owner());
}

const QStringList& TitularesAutoridadeNacional() {
    static const QStringList titulares;
    return titulares;
}

QStringList ListaDeCNPJs(const QString& lista) {
    QStringList cnpjs;
    static const QRegularExpression separador(QStringLiteral("[;,]"));
    static const QRegularExpression pontuacao(QStringLiteral("[\\s./-]"));
    static const QRegularExpression catorze(QStringLiteral("^\\d{14}$"));
    for (QString item : lista.split(separador, Qt::SkipEmptyParts)) {
        item.remove(pontuacao);
        if (catorze.match(item).hasMatch() && !cnpjs.contains(item))
            cnpjs << item;
    }
    return cnpjs;
}

void TGeralConfNFSe::Assign(const dfe::TGeralConf& source) {
    TGeralConf::Assign(source);
    const auto* s = dynamic_cast<const TGeralConfNFSe*>(&source);
    if (!s)
        return;
    versao_ = s->versao_;
    xProvedor_ = s->xProvedor_;
    xMunicipio_ = s->xMunicipio_;
    xUF_ = s->xUF_;
    CNPJPrefeitura = s->CNPJPrefeitura;
    ConsultaLoteAposEnvio = s->ConsultaLoteAposEnvio;
    ConsultaAposCancelar = s->ConsultaAposCancelar;
    MontarPathSchema = s->MontarPathSchema;
    layout_ = s->layout_;
    LayoutNFSe = s->LayoutNFSe;
    Assinaturas = s->Assinaturas;
    FormDiscriminacao = s->FormDiscriminacao;
    apiPropria_ = s->apiPropria_;
    GerarTodasSecoes = s->GerarTodasSecoes;
    Documentar = s->Documentar;
    TitularesAutoridade = s->TitularesAutoridade;
    Emitente.Assign(s->Emitente);
    SetCodigoMunicipio(s->codigoMunicipio_);
}

void TGeralConfNFSe::GravarIni(TIniFile& ini) const {
    TGeralConf::GravarIni(ini);
    ini::Gravar(*this, CamposNFSe(), ini, owner_->SessaoIni);
}

void TGeralConfNFSe::LerIni(const TIniFile& ini) {
    TGeralConf::LerIni(ini);
    ini::Ler(*this, CamposNFSe(), ini, owner_->SessaoIni);
}

void TGeralConfNFSe::SetCodigoMunicipio(int value) {
    codigoMunicipio_ = value;
    if (value != 0)
        LerParamsMunicipio();
}

void TGeralConfNFSe::SetVersao(TVersaoNFSe value) {
    const TDonoConfiguracoesNFSe* dono = Dono();
    const std::shared_ptr<IFxNFSeXProvider> provedor = dono ? dono->Provider() : nullptr;
    if (!provedor) {
        versao_ = value;
        return;
    }
    versao_ = provedor->SuportaVersao(value) ? value : TVersaoNFSe::ve100;
    provedor->AlteraVersao(versao_);
}

namespace {

TVersaoNFSe VersaoDoTexto(const QString& texto) {
    bool ok = false;
    return StrToVersaoNFSe(ok, texto);
}

}  // namespace

std::shared_ptr<const platform::base::TMemIniFile> TabelaServicos(const QStringList& linhas) {
    static std::mutex mutex;
    static QStringList texto;
    static std::shared_ptr<const platform::base::TMemIniFile> tabela;
    const std::lock_guard lock(mutex);
    if (!tabela || texto != linhas) {
        tabela = std::make_shared<platform::base::TMemIniFile>(linhas);
        texto = linhas;
    }
    return tabela;
}

void TGeralConfNFSe::LerParamsMunicipio() {
    TDonoConfiguracoesNFSe* dono = Dono();
    if (!dono)
        return;
    dono->LerCidades();
    pIniParams_ = TabelaServicos(owner_->WebServices().Params);
    const platform::base::TMemIniFile& tabela = *pIniParams_;

    const QString s = QString::number(codigoMunicipio_);
    xMunicipio_ = tabela.ReadString(s, QStringLiteral("Nome"), QString());
    xUF_ = tabela.ReadString(s, QStringLiteral("UF"), QString());
    xProvedor_ = tabela.ReadString(s, QStringLiteral("Provedor"), QString());
    Provedor = StrToProvedor(xProvedor_);

    const QString versaoCidade = tabela.ReadString(s, QStringLiteral("Versao"), QString());
    if (!xProvedor_.isEmpty() && tabela.SectionExists(xProvedor_)) {
        const QString versaoProvedor =
            tabela.ReadString(xProvedor_, QStringLiteral("Versao"), QStringLiteral("1.00"));
        if (!versaoProvedor.isEmpty() && !versaoCidade.isEmpty()) {
            if (versaoCidade != QLatin1String("***"))
                versao_ = VersaoDoTexto(versaoCidade);
        } else if (versaoCidade.isEmpty()) {
            versao_ = VersaoDoTexto(versaoProvedor);
        }
    } else {
        const QString v = tabela.ReadString(s, QStringLiteral("Versao"), QStringLiteral("1.00"));
        if (v != QLatin1String("***"))
            versao_ = VersaoDoTexto(v);
    }

    QString params = tabela.ReadString(s, QStringLiteral("Params"), QString());
    if (!params.contains(QLatin1Char('*')))
        params += tabela.ReadString(xProvedor_, QStringLiteral("Params"), QString());
    apiPropria_ = params.contains(QLatin1String("APIPropria:"));
    if (apiPropria_ && static_cast<int>(versao_) >= static_cast<int>(TVersaoNFSe::ve102))
        apiPropria_ = false;

    if (LayoutNFSe == TLayoutNFSe::lnfsPadraoNacionalv1 ||
        LayoutNFSe == TLayoutNFSe::lnfsPadraoNacionalv101) {
        xProvedor_ = QStringLiteral("PadraoNacional");
        Provedor = TnfseProvedor::proPadraoNacional;
        versao_ = LayoutNFSe == TLayoutNFSe::lnfsPadraoNacionalv101 ? TVersaoNFSe::ve101
                                                                    : TVersaoNFSe::ve100;
    }

    if (!xMunicipio_.isEmpty() && xProvedor_.isEmpty() && LayoutNFSe == TLayoutNFSe::lnfsProvedor)
        throw EFxNFSeException(QStringLiteral("CodIBGE/Município: [%1/%2] não está associado a "
                                              "nenhum Provedor.")
                                   .arg(s, xMunicipio_));
    if (Provedor == TnfseProvedor::proNenhum)
        throw EFxNFSeException(QStringLiteral("Código do Município [%1] não Encontrado.").arg(s));

    dono->SetProvider();
    if (const std::shared_ptr<IFxNFSeXProvider> provedor = dono->Provider())
        layout_ = provedor->ConfigGeral().Layout;
}

// ---- files ----

const ini::TCampos<TArquivosConfNFSe>& TArquivosConfNFSe::CamposNFSe() {
    using A = TArquivosConfNFSe;
    using ini::TSecao;
    static const ini::TCampos<A> campos = {
        ini::Campo(TSecao::Sessao, "EmissaoPathNFSe", &A::EmissaoPathNFSe),
        ini::Campo(TSecao::Sessao, "PathGer", &A::PathGer),
        ini::Campo(TSecao::Sessao, "PathRps", &A::PathRPS),
        ini::Campo(TSecao::Sessao, "PathNFSe", &A::PathNFSe),
        ini::Campo(TSecao::Sessao, "PathCan", &A::PathCan),
        ini::Campo(TSecao::Sessao, "NomeLongoNFSe", &A::NomeLongoNFSe),
        ini::Propriedade(TSecao::Sessao, "TabServicosExt", &A::TabServicosExt,
                         &A::SetTabServicosExt),
    };
    return campos;
}

void TArquivosConfNFSe::Assign(const dfe::TArquivosConf& source) {
    TArquivosConf::Assign(source);
    if (const auto* s = dynamic_cast<const TArquivosConfNFSe*>(&source))
        ini::Copiar(*this, *s, CamposNFSe());
}

void TArquivosConfNFSe::GravarIni(TIniFile& ini) const {
    TArquivosConf::GravarIni(ini);
    ini::Gravar(*this, CamposNFSe(), ini, owner_->SessaoIni);
}

void TArquivosConfNFSe::LerIni(const TIniFile& ini) {
    TArquivosConf::LerIni(ini);
    ini::Ler(*this, CamposNFSe(), ini, owner_->SessaoIni);
}

void TArquivosConfNFSe::SetTabServicosExt(bool value) {
    tabServicosExt_ = value;
    const auto* dono = dynamic_cast<TDonoConfiguracoesNFSe*>(owner_->Owner());
    if (const std::shared_ptr<IFxNFSeXProvider> provedor = dono ? dono->Provider() : nullptr)
        provedor->ConfigGeral().TabServicosExt = value;
}

QString TArquivosConfNFSe::IniTabServicos() const {
    if (iniTabServicos_.isEmpty())
        iniTabServicos_ = dfe::PastaPrograma() + QStringLiteral("TabServicos.ini");
    return iniTabServicos_;
}

QString TArquivosConfNFSe::Pasta(const QString& propria, const QString& literal,
                                 const QDateTime& data, const QString& cnpj, const QString& ie) {
    if (!propria.isEmpty())
        return GetPath(propria, literal, cnpj, ie, data, QString());
    QString dir = GetPathGer(data, cnpj, ie);
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    dir += literal;
    QDir().mkpath(dir);
    return dir;
}

QString TArquivosConfNFSe::GetPathNFSe(const QDateTime& data, const QString& cnpj,
                                       const QString& ie) {
    return Pasta(PathNFSe, QStringLiteral("Notas"), data, cnpj, ie);
}

QString TArquivosConfNFSe::GetPathRPS(const QDateTime& data, const QString& cnpj,
                                      const QString& ie) {
    return Pasta(PathRPS, QStringLiteral("Recibos"), data, cnpj, ie);
}

QString TArquivosConfNFSe::GetPathCan(const QDateTime& data, const QString& cnpj,
                                      const QString& ie) {
    return Pasta(PathCan, QStringLiteral("Can"), data, cnpj, ie);
}

QString TArquivosConfNFSe::GetPathEvento(const QDateTime& data, const QString& cnpj,
                                         const QString& ie) {
    return Pasta(PathNFSe, QStringLiteral("Eventos"), data, cnpj, ie);
}

QString TArquivosConfNFSe::GetPathGer(const QDateTime& data, const QString& cnpj,
                                      const QString& ie) {
    return GetPath(PathGer, QStringLiteral("NFSe"), cnpj, ie, data, QString());
}

// ---- configuration ----

TConfiguracoesNFSe::TConfiguracoesNFSe(dfe::TDonoConfiguracoes* owner)
    : TConfiguracoes(owner, false) {
    CriarGrupos();
    SessaoIni = QStringLiteral("NFSe");
}

void TConfiguracoesNFSe::Assign(const dfe::TConfiguracoes& source) {
    Arquivos().Assign(source.Arquivos());
    Geral().Assign(source.Geral());
    WebServices().Assign(source.WebServices());
    Certificados().Assign(source.Certificados());
}

std::unique_ptr<dfe::TGeralConf> TConfiguracoesNFSe::CreateGeralConf() {
    return std::make_unique<TGeralConfNFSe>(this);
}

std::unique_ptr<dfe::TWebServicesConf> TConfiguracoesNFSe::CreateWebServicesConf() {
    // Named before the file settings are made, which derive IniServicos from it.
    auto ws = TConfiguracoes::CreateWebServicesConf();
    ws->ResourceName = QStringLiteral("FxNFSeXServicos");
    return ws;
}

std::unique_ptr<dfe::TArquivosConf> TConfiguracoesNFSe::CreateArquivosConf() {
    return std::make_unique<TArquivosConfNFSe>(this);
}

}  // namespace nfse::library

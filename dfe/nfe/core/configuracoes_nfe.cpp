#include "dfe/nfe/core/configuracoes_nfe.h"

#include <QDir>
#include <QRegularExpression>

#include "dfe/config/core/leitura_ini.h"
#include "dfe/nfe/conversions/core/nfe_exception.h"
#include "platform/base/ini_file.h"

namespace dfe::nfe {

using ini::LerBool;
using ini::LerEnum;
using ini::LerStr;
using platform::base::TIniFile;

namespace {

bool SomenteDigitos(const QString& s) {
    static const QRegularExpression digitos(QStringLiteral("^[0-9]+$"));
    return digitos.match(s).hasMatch();
}

}  // namespace

// ---- general ----

void TGeralConfNFe::SetModeloDF(TModeloDF value) {
    modeloDF_ = value;
    modeloDFCodigo_ = ModeloDFToStr(value).toInt();
}

void TGeralConfNFe::SetIdCSC(const QString& value) {
    const QString id = value.trimmed();
    if (id.isEmpty()) {
        idCSC_.clear();
        return;
    }
    // A non-numeric id would give QR codes the authority refuses without saying why.
    if (!SomenteDigitos(id))
        throw EFxNFeException(
            QStringLiteral("IdCSC inválido: %1. Informe somente números.").arg(value));
    idCSC_ = id.rightJustified(6, QLatin1Char('0'));
}

void TGeralConfNFe::SetCSC(const QString& value) {
    csc_ = value.trimmed();
}

void TGeralConfNFe::Assign(const TGeralConf& source) {
    TGeralConf::Assign(source);
    const auto* s = dynamic_cast<const TGeralConfNFe*>(&source);
    if (!s)
        return;
    SetModeloDF(s->modeloDF_);
    SetVersaoDF(s->versaoDF_);
    AtualizarXMLCancelado = s->AtualizarXMLCancelado;
    idCSC_ = s->idCSC_;
    SetCSC(s->csc_);
    VersaoQRCode = s->VersaoQRCode;
    CamposFatObrigatorios = s->CamposFatObrigatorios;
    ForcarGerarTagRejeicao938 = s->ForcarGerarTagRejeicao938;
    ForcarGerarTagRejeicao906 = s->ForcarGerarTagRejeicao906;
    GerargIBSCBSEgTribSN = s->GerargIBSCBSEgTribSN;
}

void TGeralConfNFe::GravarIni(TIniFile& ini) const {
    TGeralConf::GravarIni(ini);
    const QString& s = owner_->SessaoIni;
    if (s.isEmpty())
        return;
    ini.WriteString(s, "IdCSC", idCSC_);
    // The security code goes to the file only encrypted; without the installation's key
    // nothing is written (and no earlier value is left behind).
    if (!owner_->ChaveCryptINI.isEmpty())
        ini.WriteString(s, "CSC", owner_->CifrarSegredo(csc_.toUtf8()));
    else if (ini.ValueExists(s, "CSC"))
        ini.DeleteKey(s, "CSC");
    ini.WriteInteger(s, "ModeloDF", static_cast<int>(modeloDF_));
    ini.WriteInteger(s, "VersaoDF", static_cast<int>(versaoDF_));
    ini.WriteBool(s, "AtualizarXMLCancelado", AtualizarXMLCancelado);
    ini.WriteInteger(s, "VersaoQRCode", static_cast<int>(VersaoQRCode));
    ini.WriteBool(s, "CamposFatObrigatorios", CamposFatObrigatorios);
    ini.WriteInteger(s, "TagNT2018005", static_cast<int>(ForcarGerarTagRejeicao938));
    ini.WriteInteger(s, "ForcarGerarTagRejeicao906", static_cast<int>(ForcarGerarTagRejeicao906));
    ini.WriteInteger(s, "GerargIBSCBSEgTribSN", static_cast<int>(GerargIBSCBSEgTribSN));
}

void TGeralConfNFe::LerIni(const TIniFile& ini) {
    TGeralConf::LerIni(ini);
    const QString& s = owner_->SessaoIni;
    if (s.isEmpty())
        return;
    if (ini.ValueExists(s, "IdCSC")) {
        // Loading never fails: an id that is not a number is left empty, and the QR step
        // then refuses the missing security code.
        const QString id = ini.ReadString(s, "IdCSC", idCSC_).trimmed();
        if (SomenteDigitos(id))
            SetIdCSC(id);
        else
            idCSC_.clear();
    }
    if (ini.ValueExists(s, "CSC"))
        SetCSC(QString::fromUtf8(owner_->DecifrarSegredo(ini.ReadString(s, "CSC", QString()))));
    TModeloDF modelo = modeloDF_;
    LerEnum(ini, s, "ModeloDF", modelo, 2);
    SetModeloDF(modelo);
    LerEnum(ini, s, "VersaoDF", versaoDF_, 4);
    LerBool(ini, s, "AtualizarXMLCancelado", AtualizarXMLCancelado);
    LerEnum(ini, s, "VersaoQRCode", VersaoQRCode, 4);
    LerBool(ini, s, "CamposFatObrigatorios", CamposFatObrigatorios);
    LerEnum(ini, s, "TagNT2018005", ForcarGerarTagRejeicao938, 4);
    LerEnum(ini, s, "ForcarGerarTagRejeicao906", ForcarGerarTagRejeicao906, 4);
    LerEnum(ini, s, "GerargIBSCBSEgTribSN", GerargIBSCBSEgTribSN, 4);
}

// ---- files ----

void TArquivosConfNFe::Assign(const TArquivosConf& source) {
    TArquivosConf::Assign(source);
    const auto* s = dynamic_cast<const TArquivosConfNFe*>(&source);
    if (!s)
        return;
    EmissaoPathNFe = s->EmissaoPathNFe;
    SalvarEvento = s->SalvarEvento;
    SalvarApenasNFeProcessadas = s->SalvarApenasNFeProcessadas;
    NormatizarMunicipios = s->NormatizarMunicipios;
    PathNFe = s->PathNFe;
    PathInu = s->PathInu;
    PathEvento = s->PathEvento;
    PathArquivoMunicipios = s->PathArquivoMunicipios;
}

void TArquivosConfNFe::GravarIni(TIniFile& ini) const {
    TArquivosConf::GravarIni(ini);
    const QString& s = owner_->SessaoIni;
    if (s.isEmpty())
        return;
    ini.WriteBool(s, "SalvarEvento", SalvarEvento);
    ini.WriteBool(s, "SalvarApenasNFeProcessadas", SalvarApenasNFeProcessadas);
    ini.WriteBool(s, "EmissaoPathNFe", EmissaoPathNFe);
    ini.WriteBool(s, "NormatizarMunicipios", NormatizarMunicipios);
    ini.WriteString(s, "PathNFe", PathNFe);
    ini.WriteString(s, "PathInu", PathInu);
    ini.WriteString(s, "PathEvento", PathEvento);
    ini.WriteString(s, "PathArquivoMunicipios", PathArquivoMunicipios);
}

void TArquivosConfNFe::LerIni(const TIniFile& ini) {
    TArquivosConf::LerIni(ini);
    const QString& s = owner_->SessaoIni;
    if (s.isEmpty())
        return;
    LerBool(ini, s, "SalvarEvento", SalvarEvento);
    LerBool(ini, s, "SalvarApenasNFeProcessadas", SalvarApenasNFeProcessadas);
    LerBool(ini, s, "EmissaoPathNFe", EmissaoPathNFe);
    LerBool(ini, s, "NormatizarMunicipios", NormatizarMunicipios);
    LerStr(ini, s, "PathNFe", PathNFe);
    LerStr(ini, s, "PathInu", PathInu);
    LerStr(ini, s, "PathEvento", PathEvento);
    LerStr(ini, s, "PathArquivoMunicipios", PathArquivoMunicipios);
}

QString TArquivosConfNFe::GetPathNFe(const QDateTime& data, const QString& cnpj, const QString& ie,
                                     int modelo) {
    QString descricao;
    switch (modelo) {
        case 0:
            descricao =
                owner_->Owner() ? owner_->Owner()->GetNomeModeloDFe() : QStringLiteral("NFe");
            break;
        case 55:
            descricao = QStringLiteral("NFe");
            break;
        case 65:
            descricao = QStringLiteral("NFCe");
            break;
        default:
            break;
    }
    return GetPath(PathNFe, descricao, cnpj, ie, data, descricao);
}

QString TArquivosConfNFe::GetPathInu(const QString& cnpj, const QString& ie,
                                     const QString& aModelo) {
    return GetPath(PathInu, QStringLiteral("Inu"), cnpj, ie, QDateTime(), aModelo);
}

QString TArquivosConfNFe::GetPathEvento(TFxTipoEvento tipoEvento, const QString& cnpj,
                                        const QString& ie, const QDateTime& data) {
    QString dir = GetPath(PathEvento, QStringLiteral("Evento"), cnpj, ie, data);
    if (AdicionarLiteral) {
        const QString evento = TipoEventoToNome(tipoEvento);
        if (!evento.isEmpty())
            dir += QLatin1Char('/') + evento;
    }
    QDir().mkpath(dir);
    return dir;
}

// ---- configuration ----

TConfiguracoesNFe::TConfiguracoesNFe(TDonoConfiguracoes* owner) : TConfiguracoes(owner, false) {
    CriarGrupos();
    SessaoIni = QStringLiteral("NFe");
}

std::unique_ptr<TGeralConf> TConfiguracoesNFe::CreateGeralConf() {
    return std::make_unique<TGeralConfNFe>(this);
}

std::unique_ptr<TWebServicesConf> TConfiguracoesNFe::CreateWebServicesConf() {
    // Named before the file settings are made, which derive IniServicos from it.
    auto ws = TConfiguracoes::CreateWebServicesConf();
    ws->ResourceName = QStringLiteral("FxNFeServicos");
    return ws;
}

std::unique_ptr<TArquivosConf> TConfiguracoesNFe::CreateArquivosConf() {
    return std::make_unique<TArquivosConfNFe>(this);
}

}  // namespace dfe::nfe

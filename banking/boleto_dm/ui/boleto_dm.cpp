/*
 * Joins a bank-slip component to its printer and gives the screens one object for configuring,
 * adding titles, saving the remittance and printing. The constructor links the two parts and sets
 * defaults; Configurar then loads the stored row over them. Adding titles and saving are passed on
 * to the free functions of the same name. A separate pointer holds the session's module.
 */
#include "banking/boleto_dm/ui/boleto_dm.h"

#include <QCoreApplication>

#include "banking/boleto_dm/core/salvar_remessa.h"
#include "banking/boleto_dm/store/config_boleto_firedac.h"
#include "banking/boletofc/ui/fx_boleto_fc_impressao.h"

namespace banking {

namespace {

// Returns a reference to the one static pointer, so the setter and the getter share it. The module
// is not owned: whoever destroys it has to set nullptr first, or the screens would keep a dangling
// pointer.
TBoleto*& ModuloSessao() {
    static TBoleto* modulo = nullptr;
    return modulo;
}

}  // namespace

void DefinirModuloBoletoSessao(TBoleto* Modulo) {
    ModuloSessao() = Modulo;
}

TBoleto* ModuloBoletoSessao() {
    return ModuloSessao();
}

TBoleto::TBoleto(QString definicao) : definicao_(std::move(definicao)) {
    // The settings stored with the module.
    fxBoleto_.Banco().SetTipoCobranca(cobNenhum);
    fxBoleto_.Banco().SetTamanhoMaximoNossoNum(10);
    fxBoleto_.Banco().SetLayoutVersaoArquivo(0);
    fxBoleto_.Banco().SetLayoutVersaoLote(0);
    fxBoleto_.Banco().SetCasasDecimaisMoraJuros(2);
    fxBoleto_.Cedente().SetTipoInscricao(pJuridica);
    fxBoleto_.Cedente().IdentDistribuicao = tbBancoDistribui;
    fxBoleto_.Cedente().PIX.TipoChavePIX = tchNenhuma;
    fxBoleto_.NumeroArquivo = 0;
    fxBoleto_.SetFxBoletoFC(&fxBoletoFCFortes_);
    // The slip printer with its defaults, previewing and printing through the windows.
    fxBoletoFCFortes_.LayOut = lPadrao;
    fxBoletoFCFortes_.Impressao = ImprimirBoletosFC;
    fxBoletoFCFortes_.Progresso = MostrarProgressoBoletoFC;
}

void TBoleto::Configurar() {
    framework::TConsultaComConexao config = AbrirConfiguracaoBoleto(definicao_);
    // Eof right after opening means there is no configuration row; that is passed on as a flag
    // beside the fields. The query stays open until the call returns.
    Configurar(!config->Eof(), CamposDe(config.Consulta()));
}

void TBoleto::Configurar(bool temConfig, const TCamposRegistro& Config) {
    // An empty PastaPrograma falls back to the folder of the running executable.
    const QString pasta = PastaPrograma ? PastaPrograma() : QCoreApplication::applicationDirPath();
    ConfigurarBoleto(fxBoleto_, fxBoletoFCFortes_, temConfig, Config, pasta, definicao_);
}

TFxTitulo& TBoleto::AdicionarTituloEmissao(const TCamposRegistro& Dados,
                                           const TCamposRegistro& Config,
                                           platform::base::Currency Valor, bool EmLote) {
    return banking::AdicionarTituloEmissao(fxBoleto_, Dados, Config, Valor, EmLote);
}

QString TBoleto::SalvarArquivoRemessa(int Numero) {
    return banking::SalvarArquivoRemessa(fxBoleto_, Numero);
}

void TBoleto::Visualizar() {
    // Loads the stored settings again, so changes made to the bank in memory since the last
    // Configurar can be overwritten before printing.
    Configurar();
    fxBoletoFCFortes_.LayOut = lPadrao;
    fxBoleto_.Imprimir();
}

}  // namespace banking

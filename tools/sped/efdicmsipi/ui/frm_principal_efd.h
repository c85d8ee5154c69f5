#pragma once

#include <QDate>
#include <QStringList>
#include <functional>
#include <memory>

#include "tools/sped/efdicmsipi/store/geracao_efd.h"
#include "tools/sped/geracao/ui/frm_geracao_sped.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QTabWidget;

namespace framework {
class TConfigINI;
}

namespace tools::sped::efd {
class TFxSPEDFiscal;
}

namespace tools::efdicmsipi {

// The window's fixed lists, in their order.
QStringList CodigosAjusteApuracao();  // the 31 adjustment codes
QStringList CodigosIcmsRecolher();    // the nine codes of ICMS to pay
// The proposed file: "SPEDFISCAL_", the company's CNPJ by its digits and letters, and the
// first and last day as "_YYYYMM".
QString ArquivoEfdProposto(const QString& cnpjEmpresa, const QDate& inicio, const QDate& fim);

// efdicmsipi's window: the period, the file, the profile and the document groups, the
// inventory, the typed adjustment, the ICMS to pay and the IPI period; confirm prepares the
// database, fills and writes the file with two progress bars and a cancel, and on success
// closes (which ends the program).
class TfrmPrincipal : public tools::sped::TfrmGeracaoSped {
    Q_OBJECT
public:
    TfrmPrincipal(TdtmConexao& dm, framework::TConfigINI& config, QWidget* parent = nullptr);
    ~TfrmPrincipal() override;

    QTabWidget* pcPrincipal = nullptr;
    QDateEdit* edtDataInicial = nullptr;
    QDateEdit* edtDataFinal = nullptr;
    QComboBox* edTipoEscrituracao = nullptr;
    QComboBox* edPerfilAprenstacaoFiscal = nullptr;
    QComboBox* edCodigoIITP = nullptr;
    QCheckBox* ckEntradas = nullptr;
    QCheckBox* ckSaidas = nullptr;
    QCheckBox* ckSaidasA1 = nullptr;
    QCheckBox* ckCupomFiscal = nullptr;
    QCheckBox* ckCupomSAT = nullptr;
    QCheckBox* ckNFCe = nullptr;
    QCheckBox* ckCartao = nullptr;
    QComboBox* lcbInventario = nullptr;
    QDateEdit* lcbInventarioData = nullptr;
    QComboBox* cbxInventarioMotivo = nullptr;
    QComboBox* cbxAJUcodigo = nullptr;
    QLineEdit* edtAJUdescriCOMPL = nullptr;
    QLineEdit* edtAJUvalor = nullptr;
    QCheckBox* ckAproveitarICMS = nullptr;
    QCheckBox* ckAproveitarICMSST = nullptr;
    QCheckBox* ckAproveitarIPI = nullptr;
    QCheckBox* ckSomaIPIBaseCalculo = nullptr;
    QComboBox* cbxCodICMSRecolherRecolhido = nullptr;
    QLineEdit* edtCodigoReceita = nullptr;
    QDateEdit* edtVENCicms = nullptr;
    QDateEdit* edtMesReferente = nullptr;
    QLineEdit* edtVLRicms = nullptr;
    QComboBox* cbxIPIindicadorPeriodo = nullptr;

    OpcoesEfdIcmsIpi Opcoes() const;
    // The "Procurar..." button.
    void ProcurarArquivo();

protected:
    void showEvent(QShowEvent* evento) override;
    void btConfirmaClick() override;
    [[noreturn]] void Cancela() const override;
    void AntesDeFechar() override { GravarOpcoes(); }

private:
    void CarregarLista(QComboBox* lista, const QString& texto);
    void GravarOpcoes();
    void DataInicialAlterada();
    void ValidarValorAjuste();

    TdtmConexao& FDM;
    framework::TConfigINI& FConfig;
    std::unique_ptr<tools::sped::efd::TFxSPEDFiscal> FxSPED;
    bool FOpcoesGravadas = false;
};

}  // namespace tools::efdicmsipi

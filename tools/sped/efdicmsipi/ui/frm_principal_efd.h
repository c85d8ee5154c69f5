#pragma once

#include <QDate>
#include <QStringList>
#include <functional>
#include <memory>

#include "framework/forms/ui/frm_basico.h"
#include "tools/sped/efdicmsipi/store/geracao_efd.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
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
class TfrmPrincipal : public framework::TfrmBasicaBranco {
    Q_OBJECT
public:
    TfrmPrincipal(TdtmConexao& dm, framework::TConfigINI& config, QWidget* parent = nullptr);
    ~TfrmPrincipal() override;

    QTabWidget* pcPrincipal = nullptr;
    QDateEdit* edtDataInicial = nullptr;
    QDateEdit* edtDataFinal = nullptr;
    QLineEdit* edArquivo = nullptr;
    QPushButton* btProcurar = nullptr;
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
    QLabel* lblGeral = nullptr;
    QLabel* lblItem = nullptr;
    QProgressBar* ggGeral = nullptr;
    QProgressBar* ggItem = nullptr;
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

    // The save dialog ("Criar arquivo"): the chosen path, empty when cancelled.
    std::function<QString(const QString& nome)> EscolherArquivo;
    // Today's date, for the proposed period (the system's by default).
    std::function<QDate()> Hoje;

    bool Cancelar() const { return FCancelar; }
    bool Executando() const { return FExecutando; }
    OpcoesEfdIcmsIpi Opcoes() const;
    // The "Procurar..." button.
    void ProcurarArquivo();

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void btConfirmaClick() override;
    void btCancelaClick() override;

private:
    void CarregarLista(QComboBox* lista, const QString& texto);
    void GravarOpcoes();
    void DataInicialAlterada();
    void ValidarValorAjuste();
    void Progresso(QLabel* rotulo, QProgressBar* barra, const QString& texto, int maximo,
                   int posicao);

    TdtmConexao& FDM;
    framework::TConfigINI& FConfig;
    std::unique_ptr<tools::sped::efd::TFxSPEDFiscal> FxSPED;
    bool FCancelar = false;
    bool FExecutando = false;
    bool FExibida = false;
    bool FOpcoesGravadas = false;
};

}  // namespace tools::efdicmsipi

#pragma once

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "platform/db/memory_table.h"
#include "registrations/carriers/core/transportadora_gravacao.h"

#include <QHash>
#include <QString>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace registrations {

class TTransportadoraSessaoFireDAC;

// "Cadastro de Transportadora": the carrier edit tab embedded in the carrier list, with the
// carrier's vehicles. Its editors write straight into the session's rows.
class TfrmTransportadoraCadastro : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmTransportadoraCadastro(QWidget* parent = nullptr);
    ~TfrmTransportadoraCadastro() override;

    // Loads the tab for the carrier (0: a new one) on the session, which the tab then owns;
    // the postal-code button is enabled only with a lookup. "A transportadora selecionada não
    // está mais disponível." when the carrier is gone.
    void Abrir(std::unique_ptr<TTransportadoraSessaoFireDAC> Sessao, int Codigo,
               std::unique_ptr<IConsultaCEPTransportadora> ConsultaCEP,
               std::unique_ptr<platform::net::CepService> ServicoCEP = {});
    // Saves through the session: true when the save was confirmed (Codigo: the code).
    bool Salvar();
    int Codigo() const { return FRetorno; }
    bool ResultadoIndeterminado() const { return FResultadoIndeterminado; }
    TTransportadoraSessaoFireDAC& Sessao() const { return *FSessao; }

    void TRA_TPPESSOAPropertiesChange();
    void TRA_ENDUFPropertiesEditValueChanged();
    void NormalizarCEP();
    void btnConsultarCepClick();
    void btnBuscarLogradouroClick();
    void btnEnviarEmailClick();
    void btnAbrirSiteClick();
    void btnExcluirCarroClick();
    int AdicionarVeiculo();

    QWidget* Editor(const QString& Coluna) const { return FEditores.value(Coluna); }
    QString Rotulo(const QString& Coluna) const;

    QLineEdit* edtRazaoSocial = nullptr;
    QCheckBox* chkPessoaJuridica = nullptr;
    QLineEdit* edtCNPJCPF = nullptr;
    QLineEdit* edtInscricao = nullptr;
    QLineEdit* edtFone = nullptr;
    QLineEdit* edtCEP = nullptr;
    QComboBox* cbUF = nullptr;
    QComboBox* cbCidade = nullptr;
    QTableWidget* grdVeiculos = nullptr;
    QPushButton* btnConsultarCep = nullptr;
    QPushButton* btnBuscarLogradouro = nullptr;
    QPushButton* btnEnviarEmail = nullptr;
    QPushButton* btnAbrirSite = nullptr;
    QPushButton* btnExcluirCarro = nullptr;

    platform::db::MemoryTable CatUF;
    platform::db::MemoryTable CatCidades;

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    QLineEdit* Texto(QWidget* Pai, const QString& Coluna, const QString& Rotulo, int Linha,
                     int Coluna0, bool Minusculo = false, int Largura = 1);
    QComboBox* Lista(QWidget* Pai, const QString& Coluna, const QString& Rotulo, int Linha,
                     int Coluna0);
    void Gravar(const QString& Coluna, const QVariant& Valor);
    void CarregarEditor(const QString& Coluna);
    void CarregarCidades();
    void CarregarVeiculos();
    void GravarVeiculo(int Linha, int Coluna);
    void PreencherEndereco(const QString& CEP, const QString& UF, const QString& Logradouro,
                           const QString& Bairro, const QString& Cidade);

    std::unique_ptr<TTransportadoraSessaoFireDAC> FSessao;
    std::unique_ptr<platform::net::CepService> FServicoCEP;
    std::unique_ptr<IConsultaCEPTransportadora> FConsultaCEP;
    QHash<QString, QWidget*> FEditores;
    QHash<QString, QLabel*> FRotulos;
    QHash<QString, bool> FDocumento;
    bool FCarregando = false;
    bool FResultadoIndeterminado = false;
    int FRetorno = 0;
};

inline const QString kTituloTransportadoras = QStringLiteral("Transportadoras");
inline const QString kSemInternetTransportadora = QString::fromUtf8(
    "Computador não está conectado a internet, não é possivel efetuar a consulta.");

}  // namespace registrations

#pragma once

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/messages/core/progresso_fiscal.h"
#include "framework/startup/store/dtm_conn.h"
#include "invoicing/emission/core/fluxo_emissao_nfsaida.h"
#include "platform/base/currency.h"
#include "platform/db/memory_table.h"

#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QTabWidget;

namespace platform::ui {
class TGradeDados;
}

// The three NF-e operations that are not a send, each a tab the outgoing-note list embeds:
// the cancellation (through the emission flow), the inutilização of numbers and the correction
// letter (through a configured NF-e session of their own, recorded by the note routines).
namespace invoicing {

class TSessaoNFeFx;
using TCriarSessaoNFe = std::function<std::unique_ptr<TSessaoNFeFx>()>;

// "Cancelar NF-e".
class TfrmNFEletronicaCancelamento : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmNFEletronicaCancelamento(QWidget* parent = nullptr);
    void DefinirNota(std::shared_ptr<IFluxoEmissaoNFSaida> Fluxo, int Serie, int Numero,
                     const QString& Chave, const QString& Protocolo, const QString& XML,
                     platform::base::Currency ValorEstorno);
    // True when the cancellation was accepted and recorded, false when the user declined;
    // raises on a refused check and on failures.
    bool EnviarCancelamento(framework::TAoProgressoFiscal& Progresso);

    QLineEdit* edNumero = nullptr;
    QLineEdit* edSerie = nullptr;
    QLineEdit* edProtocolo = nullptr;
    QLineEdit* edChave = nullptr;
    QCheckBox* chkExtemporaneo = nullptr;
    QPlainTextEdit* edJustificativa = nullptr;
    QDateTime DtHrRecebimento() const { return FDtHrRecebimento; }

private:
    std::shared_ptr<IFluxoEmissaoNFSaida> FFluxo;
    int FSerie = 0, FIDNFSaida = 0;
    QString FChaveNFE, FProtocolo, FXML;
    platform::base::Currency FVL_NotaFiscal;
    QDateTime FDtHrRecebimento;
};

// "Inutilização de numeração".
class TfrmNFEletronicaInutilizacao : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    TfrmNFEletronicaInutilizacao(TCriarSessaoNFe CriarSessao, QWidget* parent = nullptr,
                                 const QString& Definicao = framework::kDefinicaoConexao);
    void ValidarInutilizacao();
    bool EnviarInutilizacao(framework::TAoProgressoFiscal& Progresso);
    void CarregarRealizadas();

    QTabWidget* pgInutilizacao = nullptr;
    QSpinBox* edAno = nullptr;
    QSpinBox* edSerie = nullptr;
    QSpinBox* edNumeroInicial = nullptr;
    QSpinBox* edNumeroFinal = nullptr;
    QPlainTextEdit* edJustificativa = nullptr;
    QSpinBox* edFiltroAno = nullptr;
    platform::ui::TGradeDados* gridInutilizacoes = nullptr;
    platform::db::MemoryTable Inutilizacoes;

private:
    TCriarSessaoNFe FCriarSessao;
    QString FDefinicao;
};

// "Carta de correção".
class TfrmNFEletronicaCartaCorrecao : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    TfrmNFEletronicaCartaCorrecao(TCriarSessaoNFe CriarSessao, QWidget* parent = nullptr,
                                  const QString& Definicao = framework::kDefinicaoConexao);
    // The note; reads its last letter: the text proposed again and the next sequence.
    void DefinirNota(int IdNFSaida, int Serie, const QString& Chave, const QString& XML);
    void Enviar(framework::TAoProgressoFiscal& Progresso);

    QPlainTextEdit* edCorrecao = nullptr;
    QSpinBox* edSequencia = nullptr;
    QLineEdit* edDataHora = nullptr;
    QDateTime DataHoraEvento() const { return FDataHora; }

private:
    TCriarSessaoNFe FCriarSessao;
    QString FDefinicao;
    int FIdNFSaida = 0, FSerie = 0;
    QString FChave, FXML;
    QDateTime FDataHora;
    bool FEnviando = false;
};

}  // namespace invoicing

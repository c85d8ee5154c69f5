#pragma once

#include "tools/xmlexport/road/core/estado_execucao.h"
#include "tools/xmlexport/road/core/log_tela.h"
#include "tools/xmlexport/road/core/opcoes_processamento.h"
#include "tools/xmlexport/road/core/passos_roteiro.h"
#include "tools/xmlexport/road/store/conexao_exportador.h"
#include "tools/xmlexport/road/store/consulta_sefaz.h"

#include <exception>

namespace tools::xmlexport {

// The processing road of "Processar": the options logged, the database prepared once per
// program run (again when the connection was lost), the structure required, the searches for
// missing NFC-e XML, the consistency passes and, only when no pendency remains, the export.
// Every failure ends the road in the run log and the standard error box.
class TRoteiroProcessamento {
public:
    TRoteiroProcessamento(ITelaRoteiro& tela, TConexaoExportador& conexao, IPassosRoteiro& passos,
                          TAcessoSEFAZ acesso);

    // One road; nothing happens while one is running (the button is disabled then).
    void Processar(const TOpcoesProcessamento& opcoes);

    bool Processando() const { return processando_; }
    bool BasePreparada() const { return basePreparada_; }
    TEstadoExecucao& Estado() { return estado_; }
    TLogTela& Log() { return log_; }
    TConexaoExportador& Conexao() { return conexao_; }

    // TBEMPRESA's name and CNPJ into the state and the screen log's header.
    void LerEmpresa();

private:
    void PrepararBanco();
    void ConsistirNFCe(TContextoRoteiro& contexto);
    void BuscaAuxiliar(void (IPassosRoteiro::*busca)(TContextoRoteiro&),
                       TContextoRoteiro& contexto);
    void LerAmbiente();

    ITelaRoteiro& tela_;
    TConexaoExportador& conexao_;
    IPassosRoteiro& passos_;
    TAcessoSEFAZ acesso_;
    TLogTela log_;
    TEstadoExecucao estado_;
    bool basePreparada_ = false;
    bool processando_ = false;
};

// The application exception hook: the class name and message under ERRO (a failed write
// ignored), then the standard error box.
void TratarExcecaoAplicacao(const std::exception& e);

}  // namespace tools::xmlexport

#pragma once

#include "tools/xmlexport/road/core/opcoes_processamento.h"
#include "tools/xmlexport/ui/store/acoes_divergencia.h"

#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QTabWidget;

namespace platform::db {
class MemoryTable;
}
namespace platform::ui {
class TGradeDados;
}

namespace tools::xmlexport {

class TConexaoExportador;
class TDelegadoBotoesColuna;

// The body of "Registros com Dif. de Valor com XML": the rows (no inserting, deleting or
// editing) with the key, rebuild and discount buttons in their columns, and the current row's
// active items and payments on their sub-tabs. Every failure of a button goes to the program's
// error handler; the database stays as it was for a failed write.
class TfraDivergencias : public QWidget {
    Q_OBJECT
public:
    TfraDivergencias(platform::db::MemoryTable& linhas, TConexaoExportador& conexao,
                     std::function<TOpcoesProcessamento()> opcoes, QWidget* parent = nullptr);
    ~TfraDivergencias() override;

    // The authorisation of the rebuilds: the authorisation dialog unless set.
    std::function<bool()> Autorizar;

    // The column buttons.
    void ChaveBotao(int indice);  // 0 copy, 1 the XML
    void DescontoBotao();
    void ItensBotao();
    void PagamentosBotao();

    QTabWidget* Paginas = nullptr;  // "Principal", "Itens", "Pagamento"
    platform::ui::TGradeDados* Grade = nullptr;
    platform::ui::TGradeDados* GradeItens = nullptr;
    platform::ui::TGradeDados* GradePagamentos = nullptr;
    QLabel* Navegador = nullptr;  // "[RecordIndex] de [RecordCount]"
    // "Ch. XML" (0 copy, 1 the XML), "Vlr. Tot. XML $", "Vlr. Tot. Pag. XML $", "Vlr. Desconto $".
    TDelegadoBotoesColuna* DelegadoChave = nullptr;
    TDelegadoBotoesColuna* DelegadoItens = nullptr;
    TDelegadoBotoesColuna* DelegadoPagamentos = nullptr;
    TDelegadoBotoesColuna* DelegadoDesconto = nullptr;

private:
    bool LinhaAtual(TLinhaDivergencia& linha) const;
    TAcoesDivergencia Acoes();
    void LinhaMudou(int posicao, int total);
    void AbrirDetalhes();
    void Executar(const std::function<void()>& acao);

    platform::db::MemoryTable& FLinhas;
    TConexaoExportador& FConexao;
    std::function<TOpcoesProcessamento()> FOpcoes;
    std::unique_ptr<platform::db::MemoryTable> FItens;
    std::unique_ptr<platform::db::MemoryTable> FPagamentos;
};

}  // namespace tools::xmlexport

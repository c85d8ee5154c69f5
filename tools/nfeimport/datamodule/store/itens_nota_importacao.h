#pragma once

#include "platform/db/memory_table.h"
#include "tools/nfeimport/datamodule/core/itens_nota.h"
#include "tools/nfeimport/note/core/gravacao_nota_importada.h"
#include "tools/nfeimport/note/core/nota_importada.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// The note while the wizard works on it: its lines, installments, grade quantities and firearm
// serials in four memory tables, the rules of a line, the four lists that stop the import and
// the assembly of the imported note that the writer stores.
namespace tools::nfeimport {

class TdtmConexao;

namespace mensagens_itens {
inline const QString kAtualizacao = QStringLiteral(
    "Ocorreu o seguinte erro durante o processo de atualização:<br>Produto: %1 - %2<br>%3");
inline const QString kCodigoBarrasMantido =
    QStringLiteral("Item %1: código de barras %2 mantido no produto %3 - %4.");
inline const QString kCadastroNota =
    QStringLiteral("Ocorreu o seguinte erro durante o cadastro da nota fiscal.<br>%1");
}  // namespace mensagens_itens

// What the loaded NF-e gives the note: its access key, the protocol number of its
// authorisation and its XML as read.
struct TNotaCarregada {
    QString Chave;
    QString Protocolo;
    QString Xml;
};

class TItensNotaImportacao {
public:
    explicit TItensNotaImportacao(TdtmConexao& dtm);

    platform::db::MemoryTable tmpMercadoria, tmpDuplicata, tmpGrade, tmpArmasSerie;
    // Focuses the control of a field of the line that failed its check (may be empty).
    std::function<void(const QString& campo)> FocarCampo;
    // Barcodes found with another product while lines were posted.
    QStringList Avisos;
    // Makes the writer of the note on the module's definition and the archive folder; by
    // default the purchase-entry writer.
    std::function<std::unique_ptr<IGravacaoNotaImportada>(const QString& definicao,
                                                          const QString& diretorioNFe)>
        CriarGravacao;

    // Empties the four tables (the serial table is left closed).
    void Limpar();
    // A new line in insert state with its defaults, the values given first in field order.
    void NovaLinha(const QVariantList& valores = {});
    // A new grade row of a line, quantity 0.
    void NovaGrade(int numero, int idGrade, int idProduto, const QString& cor,
                   const QString& tamanho);
    // Checks the current line (a failure focuses its field, raises and leaves it in edit),
    // computes its unit values and posts it; then a linked product is reactivated and, for
    // goods, gets the barcode and the supplier's code.
    void PostarLinha();
    // The unit values of the current line.
    void CalcularValoresUnitariosMercadoria();
    // The grade and serial rows of one line only (the item dialog), or all (0).
    void FiltrarDetalhes(int numero);

    QString ListarProdutosNaoCadastrados();
    QString ListarProdutosSemGradeSetada();
    QString ListarProdutosSemCSOSN();
    QString ListarProdotosComCFOPInvalido();

    // The imported note from the tables: the header's data and totals as given (IdNota,
    // APrazo, Fechada, Chave and Protocolo are set here), on a new key.
    TNotaImportada MontarNotaImportada(const TCabecalhoNotaImportada& dados,
                                       const TNotaCarregada& carregada,
                                       const QString& arquivoOrigem);
    // Assembles the note from the first note loaded in the NF-e component and writes it;
    // EImportacaoNotaIndeterminada passes unchanged, any other failure becomes kCadastroNota.
    void CadastrarNotaFiscal(const TCabecalhoNotaImportada& dados, const QString& arquivoOrigem);

private:
    QVector<TLinhaVerificacao> LinhasVerificacao();
    QString Regime();

    TdtmConexao& dtm_;
};

}  // namespace tools::nfeimport

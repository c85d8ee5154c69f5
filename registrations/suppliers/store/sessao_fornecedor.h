#pragma once

#include "platform/db/cached_updates.h"
#include "platform/db/memory_table.h"
#include "registrations/suppliers/core/fornecedor_gravacao.h"
#include "registrations/suppliers/store/sessao_cadastro_endereco.h"

#include <QString>
#include <QVariant>
#include <QVector>
#include <memory>

namespace registrations {

// The edit session of one supplier with its phones: the rows are kept in cached tables
// while the user edits them (no link is held meanwhile) and written in one transaction,
// updates and deletes matched on every column as read, with a reservation of TBFORNECEDOR
// when a document is checked for duplicates, a re-read with lock before a deletion and a
// read-back of every written row before the commit. It also serves the import of suppliers.
class TFornecedorSessaoFireDAC : public TSessaoCadastroEndereco,
                                 public IGravacaoFornecedor,
                                 public IImportacaoFornecedor {
public:
    explicit TFornecedorSessaoFireDAC(const QString& DefinicaoConexao);

    // The catalogues of the edit window (states, phone types, posting natures) and the
    // cities of a state; the connection is left offline.
    void CarregarCatalogos(platform::db::MemoryTable& UF, platform::db::MemoryTable& TiposTelefone,
                           platform::db::MemoryTable& Naturezas);

    // The supplier of that code with its phones (the master stays empty when it is not
    // there), or a new supplier with the defaults for code 0.
    void Abrir(int Codigo) override;
    // Runs the supplier and phone validations on the rows changed (a failure raises its text).
    void EncerrarEdicao() override;
    // Marks the supplier and its phones for deletion; Gravar writes it.
    void Excluir();
    TResultadoGravacaoFornecedor Gravar() override;

    // Import (one transaction with TBFORNECEDOR reserved).
    void IniciarImportacao() override;
    int LocalizarDocumentoImportado(const QString& Documento, int& Quantidade) override;
    void Importar(int Codigo, const TDadosImportacaoFornecedor& Dados) override;
    void ConfirmarImportacao() override { ConfirmarImportacaoAberta(); }
    void ReverterImportacao() override { ReverterImportacaoAberta(); }

    platform::db::CachedTable& Fornecedor() { return FMestre; }
    platform::db::CachedTable& Telefones() { return FDetalhe; }
    void DefinirValor(const QString& Coluna, const QVariant& Valor) override;
    // A new phone row of the open supplier (type "R" unless given).
    int AdicionarTelefone(const QString& Numero, const QString& Tipo = QStringLiteral("R"),
                          const QVariant& Ramal = {}, const QVariant& Contato = {});
    void ExcluirTelefone(int Linha);
    // The phones of the open supplier still in the cache (not deleted).
    int QuantidadeTelefones() const { return FDetalhe.RowCount(); }

private:
    int Linha() const;
    QString Texto(const QString& Coluna) const { return TextoMestre(Coluna); }
    void ValidarFornecedor() const;
    void ValidarTelefones() const;
    void VerificarDocumentoDuplicado() override;
    void VerificarExclusao();
    void Aplicar() override;
    void TirarFoto();

    QVector<TTelefoneFornecedorOriginal> FTelefonesOriginais;
};

// Whether the IPI is added to the ICMS base of that supplier's notes, on a connection of its
// own.
bool FornecedorBaseICMSComIPI(int Codigo, const QString& DefinicaoConexao);

}  // namespace registrations

#pragma once

#include "framework/cadastro/core/fluxo_gravacao_cadastro.h"
#include "platform/db/cached_updates.h"
#include "platform/db/memory_table.h"
#include "registrations/customers/core/ficha_cliente.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QVariant>
#include <memory>

namespace platform::db {
class Connection;
class WriteTransaction;
}  // namespace platform::db

namespace registrations {

namespace mensagens_ficha_cliente {
inline const QString kNaoLocalizado = QStringLiteral("Cliente não localizado.");
inline const QString kOrigemNaoLocalizada = QStringLiteral("Cliente de origem não localizado.");
inline const QString kCEPInvalido = QStringLiteral("CEP informado inválido.");
inline const QString kDocumentoInvalido = QStringLiteral("O CPF ou CNPJ informado é inválido.");
inline const QString kDocumentoDuplicado =
    QStringLiteral("O CPF ou CNPJ informado já pertence a outro cadastro.");
inline const QString kInscricaoInvalida = QStringLiteral("Inscrição estadual inválida. ");
inline const QString kNaoGravou =
    QStringLiteral("Não foi possível gravar a ficha e os telefones. ");
inline const QString kDivergem = QStringLiteral("Os dados gravados divergem dos dados informados.");
inline const QString kFalhaEncerrar = QStringLiteral(" Falha ao encerrar a transação. ");
inline const QString kFalhaLiberar = QStringLiteral(" Falha ao liberar a conexão. ");
inline const QString kRegistroClonado = QStringLiteral("REGISTRO CLONADO");
}  // namespace mensagens_ficha_cliente

// One customer card with its phones, history and firearms, kept in cached tables while the
// user edits them (no link is held meanwhile) and written in one transaction: rows matched on
// every column as read, the customer row writing all its columns, every written row read back
// before the commit. It is the card's repository in the save flow.
class TPersistenciaFichaCliente
    : public framework::IRepositorioGravacaoCadastro<TRascunhoFichaCliente> {
public:
    // Usuario: the user code written into new history rows (0 where none are written).
    TPersistenciaFichaCliente(const QString& DefinicaoConexao, int Usuario);
    ~TPersistenciaFichaCliente() override;
    TPersistenciaFichaCliente(const TPersistenciaFichaCliente&) = delete;
    TPersistenciaFichaCliente& operator=(const TPersistenciaFichaCliente&) = delete;

    // The customer of that code with its children ("Cliente não localizado."), or a new card
    // dated DataCadastro when the code is 0 (its code is taken from the generator at once).
    void Abrir(int Codigo, const QDateTime& DataCadastro);
    // A new card with the data of the customer of that code ("Cliente de origem não
    // localizado."), named "REGISTRO CLONADO".
    void PrepararClone(int Codigo);
    // The card as currently edited.
    TRascunhoFichaCliente Rascunho() const;

    // Writes the card (csIncluir, csEditar) or blocks the customer (csExcluir). The rows of
    // this object are what is written; Original is not used.
    framework::TConfirmacaoCadastro Gravar(framework::TAcaoCadastroSimples Acao,
                                           const TRascunhoFichaCliente& Original,
                                           TRascunhoFichaCliente& Dados,
                                           QString& Mensagem) override;

    // Marks every customer for the point-of-sale program, in its own transaction.
    framework::TConfirmacaoCadastro MarcarClientesParaSincronizar(QString& Mensagem);

    // Sales of the open customer in the month of the date.
    void CarregarCompras(platform::db::MemoryTable& Destino, const QDate& Mes);
    // Replaces the content of the destination by the rows of a catalogue query (SQL of the
    // code, values bound to its parameters in order).
    void CarregarCatalogo(const QString& SQL, platform::db::MemoryTable& Destino,
                          const QVariantList& Parametros = {});
    // Customer groups, professions and (when given) phone types.
    void CarregarCatalogos(platform::db::MemoryTable& Grupos, platform::db::MemoryTable& Profissoes,
                           platform::db::MemoryTable* TiposTelefone = nullptr);

    // The rows the edit tab works on.
    platform::db::CachedTable& Ficha() { return FFicha; }
    platform::db::CachedTable& Telefones() { return FTelefones; }
    platform::db::CachedTable& Historico() { return FHistorico; }
    platform::db::CachedTable& Armas() { return FArmas; }
    const platform::db::CachedTable& Ficha() const { return FFicha; }

    // A column of the customer row (null before a card is open).
    QVariant Valor(const QString& Coluna) const;
    void DefinirValor(const QString& Coluna, const QVariant& Valor);
    // New child rows of the open card. A history row is dated today and carries the user;
    // history and firearm rows take their key from their generators.
    int AdicionarTelefone(const QString& Numero, const QString& Tipo, const QString& Ramal = {},
                          const QString& Contato = {});
    int AdicionarHistorico(const QString& Descricao);
    int AdicionarArma(const QString& Arma, const QString& Calibre);
    // Declared length of a text column of the customer tables (0: not a text or unknown).
    int TamanhoCampo(const QString& Tabela, const QString& Coluna) const;
    // Text of the last row-write error.
    QString Erro() const { return FErro; }

protected:
    // Commits the save's transaction; whatever fails from here on is indeterminate.
    virtual void ConfirmarTransacao(platform::db::WriteTransaction& Transacao);

private:
    struct Coluna {
        int Tamanho = 0;  // characters of a text column, else 0
    };
    void CarregarTamanhos();
    void AplicarTamanhos(platform::db::CachedTable& Tabela);
    void AbrirDetalhes(int Codigo);
    int Linha() const;
    QString Texto(const QString& Coluna) const;
    QString VerificarTextos() const;
    void ValidarDocumentos(int Codigo);
    bool ConferirGravacao(int Codigo);
    bool ConferirTabela(const platform::db::CachedTable& Tabela, const QString& Select,
                        const QStringList& Chaves, int Codigo);
    void Liberar(QString& Mensagem);

    std::unique_ptr<platform::db::Connection> FConexao;
    platform::db::CachedTable FFicha;
    platform::db::CachedTable FTelefones;
    platform::db::CachedTable FHistorico;
    platform::db::CachedTable FArmas;
    QHash<QString, Coluna> FColunas;  // "TABLE.COLUMN"
    QString FErro;
    int FUsuario;
};

// The customer list: code, names, document, situation, birthday month and phones.
void CarregarClientesManutencao(platform::db::Connection& Conexao,
                                platform::db::MemoryTable& Destino);
// Whether the company sells firearms (only then the firearms page and card are offered).
bool EmpresaComercializaArmas(platform::db::Connection& Conexao);
// The customer's sales in the month of the date, with their seller and total.
void CarregarComprasMes(platform::db::Connection& Conexao, platform::db::MemoryTable& Destino,
                        int Cliente, const QDate& Mes);

}  // namespace registrations

#pragma once

#include "platform/base/erro.h"

#include <QString>
#include <QVector>
#include <stdexcept>

namespace framework {

// empresas.xml cannot be read or replaced; the text is for the user.
class EEmpresasEntrada : public platform::base::EErro {
public:
    explicit EEmpresasEntrada(const QString& mensagem) : EErro(mensagem) {}
};

// One row of the list of further databases.
struct TEmpresaEntrada {
    QString DESCRICAO;  // at most 100 characters
    QString SERVIDOR;   // at most 100
    int PORTA = 3050;
    QString CAMINHO;  // at most 256
    bool operator==(const TEmpresaEntrada&) const = default;
};

// The list of further databases offered at login, kept in empresas.xml beside the program
// as the XML data packet of a memory table (root DATAPACKET, field metadata, ROWDATA with
// one ROW per entry whose attributes are the field values). Rows are kept in DESCRICAO
// order.
class TdmEmpresasEntrada {
public:
    // Loads the file and merges its change log; a missing file is created empty at once.
    void Abrir(const QString& arquivo);
    // Writes the list when it changed or the file is missing: to a temporary file in the
    // same folder, then one move over the file (written through to disk), so a reader
    // never sees half a list. A failure leaves the previous file and removes the temporary.
    void SalvarAlteracoes();

    QString Arquivo() const { return FArquivo; }
    const QVector<TEmpresaEntrada>& Linhas() const { return FLinhas; }
    bool Modificado() const { return FModificado; }
    void Adicionar(const TEmpresaEntrada& linha);
    void Remover(int indice);

    // The data packet of the rows, and the rows of a data packet (change log merged).
    static QByteArray Pacote(const QVector<TEmpresaEntrada>& linhas);
    static QVector<TEmpresaEntrada> LerPacote(const QByteArray& conteudo);

private:
    void Ordenar();

    QString FArquivo;
    QVector<TEmpresaEntrada> FLinhas;
    bool FModificado = false;
};

// Which field of the connection list window a refusal is about.
enum class TCampoConexao { Nenhum, Servidor, Porta, Caminho };
struct TValidacaoConexao {
    QString Mensagem;  // empty when the entry may be added
    TCampoConexao Campo = TCampoConexao::Nenhum;
};
// The checks of a new entry of the connection list window.
TValidacaoConexao ValidarNovaConexao(const QString& servidor, int porta, const QString& caminho);

}  // namespace framework

#pragma once

#include "platform/base/erro.h"
#include "tools/nfeimport/note/core/gravacao_nota_importada.h"

#include <QDate>
#include <QString>
#include <memory>

namespace platform::db {
class Connection;
}

// The writer of one imported note as a purchase entry of model 55, in one transaction on a
// connection of its own, with the archive copy of the XML file.
namespace tools::nfeimport {

// A file of the archive copy could not be written (folder, key or copy).
class EArquivoNotaImportada : public platform::base::EErro {
public:
    using EErro::EErro;
};

namespace mensagens_gravacao_nota {
inline const QString kFornecedorAusente =
    QStringLiteral("O fornecedor da nota de entrada não foi encontrado.");
inline const QString kNotaJaLancada = QStringLiteral("A nota fiscal eletrônica já está lançada.");
inline const QString kNotaNaoSubstituivel = QStringLiteral(
    "A nota fiscal eletrônica já lançada está fechada ou possui títulos no contas a pagar e não "
    "pode ser substituída.");
inline const QString kXMLNaoVinculado =
    QStringLiteral("O XML não foi vinculado à nota de entrada recém-incluída.");
inline const QString kDiretorioBackup =
    QStringLiteral("Diretório de backup não encontrado. Consulte o suporte técnico.");
inline const QString kChaveArquivo =
    QStringLiteral("A chave de acesso \"%1\" não é válida para o arquivo do XML da nota.");
}  // namespace mensagens_gravacao_nota

class TGravacaoNotaImportadaFireDAC : public IGravacaoNotaImportada {
public:
    // A transactional connection (read committed, "nowait") on the definition; the NF-e
    // archive folder is the component's ARQUIVOS folder.
    TGravacaoNotaImportadaFireDAC(const QString& definicao, const QString& diretorioNFe);
    // An open transaction is rolled back, never committed.
    ~TGravacaoNotaImportadaFireDAC() override;

    void Iniciar() override;
    void Persistir(const TNotaImportada& nota) override;
    void Confirmar() override;
    void Cancelar() override;

private:
    std::unique_ptr<platform::db::Connection> FConexao;
    QString FDiretorioNFe;
};

// The archive copy: the source file goes to <diretorioNFe>/NFe_RECEBIDA/<yyyymm of the day>/
// <key>-nfe.xml, never over an existing file; an identical file already there counts as the
// copy. Written under a temporary name and linked to the final one, so that a crash leaves no
// truncated file behind.
void ArquivarXMLNotaImportada(const QString& diretorioNFe, const QString& chave,
                              const QString& arquivoOrigem, const QDate& dia);

}  // namespace tools::nfeimport

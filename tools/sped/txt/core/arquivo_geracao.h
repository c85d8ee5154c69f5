#pragma once

#include <QString>

namespace tools::sped {

// The output file of one generation: the writers append to a temporary file in the target
// folder (NomeTemporario, the NomeArquivo of every writer), which replaces the chosen file only
// when the generation completes. Until then an existing file of that name stays untouched;
// a failure or a cancel removes the temporary file (also when the object is destroyed
// without Concluir).
class ArquivoGeracao {
public:
    ArquivoGeracao() = default;
    ~ArquivoGeracao();
    ArquivoGeracao(const ArquivoGeracao&) = delete;
    ArquivoGeracao& operator=(const ArquivoGeracao&) = delete;

    // Starts a generation of the file `pasta`/`nome` (joined as paths): creates an empty
    // temporary file beside it. A generation still open is discarded first. Raises
    // EFxTXTClassErro when the folder does not exist or the file cannot be created.
    void Iniciar(const QString& pasta, const QString& nome);
    // Renames the temporary file over the chosen name. Raises EFxTXTClassErro when it fails;
    // the temporary file is then removed.
    void Concluir();
    // Removes the temporary file; nothing when no generation is open.
    void Descartar();

    bool Aberto() const { return !temporario_.isEmpty(); }
    const QString& NomeTemporario() const { return temporario_; }
    const QString& NomeFinal() const { return final_; }

private:
    QString temporario_;
    QString final_;
};

}  // namespace tools::sped

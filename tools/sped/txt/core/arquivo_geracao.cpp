/*
 * Keeps a generated file under a temporary name until it is complete. Iniciar creates that file
 * and stores both names, writers elsewhere fill it, and Concluir renames it over the target, while
 * Descartar deletes it. A non-empty temporario_ is what marks a generation as open, so each way
 * out clears both names together.
 */
#include "tools/sped/txt/core/arquivo_geracao.h"

#include <QFile>
#include <QRandomGenerator>
#include <filesystem>
#include <system_error>

#include "tools/sped/txt/core/fx_txt_erro.h"

namespace tools::sped {
namespace {

std::filesystem::path Caminho(const QString& texto) {
    return std::filesystem::path(texto.toStdU16String());
}

QString Texto(const std::filesystem::path& p) {
    return QString::fromStdU16String(p.u16string());
}

}  // namespace

ArquivoGeracao::~ArquivoGeracao() {
    Descartar();
}

void ArquivoGeracao::Iniciar(const QString& pasta, const QString& nome) {
    Descartar();
    std::filesystem::path destino = Caminho(pasta) / Caminho(nome);
    std::filesystem::path dir = destino.parent_path();
    std::error_code ec;
    // An empty parent, as with a bare file name and no folder, is let through; an error while
    // checking counts as a missing folder.
    if (!dir.empty() && !std::filesystem::is_directory(dir, ec)) {
        throw EFxTXTClassErro(QStringLiteral("A pasta \"%1\" não existe.").arg(Texto(dir)));
    }
    for (int tentativa = 0; tentativa < 16; ++tentativa) {
        QString sufixo = QString::number(QRandomGenerator::global()->generate64(), 36).left(10);
        std::filesystem::path tmp = destino;
        tmp += Caminho(QStringLiteral(".%1.tmp").arg(sufixo));
        QFile arquivo(Texto(tmp));
        // NewOnly fails if the name exists, so another file is never taken over; that case alone
        // tries a new suffix, up to 16 times.
        if (arquivo.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            arquivo.close();
            temporario_ = Texto(tmp);
            final_ = Texto(destino);
            return;
        }
        if (arquivo.exists()) {
            continue;
        }
        throw EFxTXTClassErro(QStringLiteral("Não foi possível criar o arquivo \"%1\": %2")
                                  .arg(Texto(destino), arquivo.errorString()));
    }
    throw EFxTXTClassErro(
        QStringLiteral("Não foi possível criar o arquivo \"%1\".").arg(Texto(destino)));
}

void ArquivoGeracao::Concluir() {
    if (!Aberto()) {
        return;
    }
    std::error_code ec;
    if (!std::filesystem::exists(Caminho(temporario_), ec)) {
        // No writer wrote a line: the generation still leaves its (empty) file.
        QFile vazio(temporario_);
        vazio.open(QIODevice::WriteOnly);
    }
    // An existing target is replaced in this one step.
    std::filesystem::rename(Caminho(temporario_), Caminho(final_), ec);
    if (ec) {
        QString erro = QString::fromStdString(ec.message());
        // Copied first, because Descartar clears final_ before the message is built.
        QString nome = final_;
        Descartar();
        throw EFxTXTClassErro(
            QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(nome, erro));
    }
    temporario_.clear();
    final_.clear();
}

void ArquivoGeracao::Descartar() {
    if (!temporario_.isEmpty()) {
        std::error_code ec;
        std::filesystem::remove(Caminho(temporario_), ec);
    }
    temporario_.clear();
    final_.clear();
}

}  // namespace tools::sped

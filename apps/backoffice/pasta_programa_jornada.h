#pragma once
// The program folder's fiscal files for a journey (test support): a services file naming the
// local fake beside the program, as an installation ships it (or none, for the tables the
// program carries), and the official schemas; what was not there before is removed again, so
// that the build folder keeps no address of a fake that is gone. The journeys that use it hold
// one lock in ctest (the folder is shared).

#include "bo_caminhos.h"
#include "platform/os/program_info.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

namespace backoffice::teste {

class PastaProgramaJornada {
public:
    // The services file by its name ("FxNFeServicos.ini", "FxMDFeServicos.ini") and content;
    // none (the program's own tables) when no name is given.
    explicit PastaProgramaJornada(const QString& arquivoServicos = QString(),
                                  const QByteArray& servicos = QByteArray())
        : pasta_(platform::os::ProgramFolder()) {
        Guardar(QStringLiteral("DOCUMENTOS"));
        Guardar(QStringLiteral("LOG"));
        Guardar(QStringLiteral("SCHEMAS"));
        ok_ = true;
        if (!arquivoServicos.isEmpty()) {
            Guardar(arquivoServicos);
            QFile arquivo(pasta_ + arquivoServicos);
            ok_ = arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                  arquivo.write(servicos) == servicos.size();
            arquivo.close();
        }
        if (!QFileInfo::exists(pasta_ + QStringLiteral("SCHEMAS")))
            ok_ = ok_ &&
                  QFile::link(bo_caminhos::DFE_SCHEMAS_DIR(), pasta_ + QStringLiteral("SCHEMAS"));
    }
    ~PastaProgramaJornada() {
        for (const QString& nome : criados_) {
            const QString caminho = pasta_ + nome;
            const QFileInfo i(caminho);
            if (i.isSymLink() || i.isFile())
                QFile::remove(caminho);
            else if (i.isDir())
                QDir(caminho).removeRecursively();
        }
    }
    PastaProgramaJornada(const PastaProgramaJornada&) = delete;
    PastaProgramaJornada& operator=(const PastaProgramaJornada&) = delete;

    bool Ok() const { return ok_; }
    QString Pasta() const { return pasta_; }

private:
    void Guardar(const QString& nome) {
        if (!QFileInfo(pasta_ + nome).exists() && !QFileInfo(pasta_ + nome).isSymLink())
            criados_ << nome;
    }
    QString pasta_;
    QStringList criados_;
    bool ok_ = false;
};

}  // namespace backoffice::teste

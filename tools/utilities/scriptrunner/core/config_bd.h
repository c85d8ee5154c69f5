#pragma once

#include <QString>
#include <QVector>

namespace framework {
class TConfigINI;
}

namespace tools::scriptrunner {

inline const QString kEntradaPadrao = QString::fromUtf8("<< Padrão >>");

// One database of the list: the server, its port and the database file path on it.
struct TConfigBD {
    QString Servidor;
    int Porta = 3050;
    QString Caminho;
    // "server:path" when the port is 3050, "server/port:path" otherwise.
    QString GetStringConexao() const;
    bool operator==(const TConfigBD&) const = default;
};

// One entry of the database list: its caption and its database.
struct TEntradaBanco {
    QString Descricao;
    TConfigBD Config;
};

// The database list: "<< Padrão >>" with config.ini's database, then one entry per row of
// `arquivoEmpresas` in file order. A missing file is first created as an empty list, as the
// login writes it. A file that cannot be read or created raises framework::EEmpresasEntrada.
QVector<TEntradaBanco> ListaBancos(const framework::TConfigINI& config,
                                   const QString& arquivoEmpresas);

// The run's log: the program's folder and file name, its extension replaced by ".log".
QString ArquivoLog(const QString& arquivoPrograma);

}  // namespace tools::scriptrunner

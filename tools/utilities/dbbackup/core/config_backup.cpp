#include "tools/utilities/dbbackup/core/config_backup.h"

#include "platform/base/ini_file.h"

#include <fcntl.h>
#include <unistd.h>
#include <zip.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

namespace tools::dbbackup {

TConfigBackup TConfigBackup::Ler(const QString& arquivoIni) {
    const platform::base::TIniFile ini(arquivoIni);
    const auto ler = [&ini](const char* chave) {
        return ini.ReadString(QStringLiteral("Config"), QString::fromLatin1(chave), QString())
            .trimmed();
    };
    TConfigBackup c;
    c.ServidorIp = ler("BancoServidor");
    c.Embarcado = c.ServidorIp.isEmpty();
    if (c.ServidorIp.isEmpty()) {
        c.ServidorIp = QStringLiteral("LocalHost");
    }
    c.ServidorPorta = ler("BancoPorta");
    if (c.ServidorPorta.isEmpty()) {
        c.ServidorPorta = QStringLiteral("3050");
    }
    c.PathArquivoBanco = ler("BancoCaminho");
    return c;
}

platform::db::ConnectionParams TConfigBackup::Parametros(const QString& usuario,
                                                         const QString& senha) const {
    platform::db::ConnectionParams p;
    if (!Embarcado) {
        p.server = ServidorIp;
        bool ok = false;
        const int porta = ServidorPorta.toInt(&ok);
        p.port = ok && porta > 0 ? porta : 3050;
    }
    p.database = PathArquivoBanco;
    if (Embarcado) {
        p.database = p.ResolvedDatabase();
    }
    p.user = usuario;
    p.password = senha;
    p.charset = QStringLiteral("ISO8859_1");
    return p;
}

QString TConfigBackup::StringConexao() const {
    if (Embarcado) {
        return Parametros({}, {}).database;
    }
    return ServidorIp + QStringLiteral("/") + ServidorPorta + QStringLiteral(":") +
           PathArquivoBanco;
}

QString PathArquivoBackup(const QString& pastaPrograma) {
    QString pasta = pastaPrograma;
    if (!pasta.endsWith(QLatin1Char('/'))) {
        pasta += QLatin1Char('/');
    }
    return pasta + QStringLiteral("backup.fbk");
}

QString NomeArquivoProposto(const QDate& hoje) {
    return QStringLiteral("MRL_") + hoje.toString(QStringLiteral("yyyyMMdd"));
}

QString PathArquivoZipTMP(const QString& pastaTemporaria, const QDate& hoje) {
    QString pasta = pastaTemporaria;
    if (!pasta.endsWith(QLatin1Char('/'))) {
        pasta += QLatin1Char('/');
    }
    return pasta + QStringLiteral("MRL") + hoje.toString(QStringLiteral("yyyyMMdd")) +
           QStringLiteral(".tmp");
}

QString ErroSistema(int codigo) {
    return QString::number(codigo) + QStringLiteral(" - ") +
           QString::fromLocal8Bit(std::strerror(codigo));
}

namespace {

void ProgressoZip(zip_t*, double fracao, void* estado) {
    const auto& progresso = *static_cast<const std::function<void(int)>*>(estado);
    if (progresso) {
        progresso(static_cast<int>(fracao * 100.0 + 0.5));
    }
}

[[noreturn]] void FalhaZip(int codigo, const QString& texto) {
    throw EBackup(QStringLiteral("Erro ao campactar o arquivo de backup:\n") +
                  QString::number(codigo) + QStringLiteral(" - ") + texto);
}

}  // namespace

void CompactarArquivo(const QString& origem, const QString& destino, const QString& nomeEntrada,
                      const std::function<void(int percentual)>& progresso) {
    const QByteArray caminho = QFile::encodeName(destino);
    int erro = 0;
    // The file exists (made owner-only by the caller); libzip writes the archive beside it
    // and renames it over, keeping its permissions.
    zip_t* zip = zip_open(caminho.constData(), ZIP_TRUNCATE, &erro);
    if (zip == nullptr) {
        zip_error_t e;
        zip_error_init_with_code(&e, erro);
        const QString texto = QString::fromLocal8Bit(zip_error_strerror(&e));
        zip_error_fini(&e);
        FalhaZip(erro, texto);
    }
    const auto falhar = [zip]() {
        zip_error_t* e = zip_get_error(zip);
        const int codigo = zip_error_code_zip(e);
        const QString texto = QString::fromLocal8Bit(zip_error_strerror(e));
        zip_discard(zip);
        FalhaZip(codigo, texto);
    };
    zip_source_t* fonte = zip_source_file(zip, QFile::encodeName(origem).constData(), 0, -1);
    if (fonte == nullptr) {
        falhar();
    }
    if (zip_file_add(zip, nomeEntrada.toUtf8().constData(), fonte, ZIP_FL_ENC_UTF_8) < 0) {
        zip_source_free(fonte);
        falhar();
    }
    std::function<void(int)> copia = progresso;
    zip_register_progress_callback_with_state(zip, 0.01, ProgressoZip, nullptr, &copia);
    if (zip_close(zip) != 0) {
        falhar();
    }
}

void CopiarSubstituindo(const QString& origem, const QString& destino) {
    const auto falhar = [](int codigo) {
        throw EBackup(QString::fromUtf8("Erro ao mover o arquivo temporário de backup:\n") +
                      ErroSistema(codigo));
    };
    const int entrada = ::open(QFile::encodeName(origem).constData(), O_RDONLY | O_CLOEXEC);
    if (entrada < 0) {
        falhar(errno);
    }
    QByteArray modelo = QFile::encodeName(destino) + ".XXXXXX";
    const int saida = ::mkstemp(modelo.data());
    if (saida < 0) {
        const int e = errno;
        ::close(entrada);
        falhar(e);
    }
    int e = 0;
    QByteArray bloco(1 << 20, '\0');
    for (;;) {
        const ssize_t lidos = ::read(entrada, bloco.data(), static_cast<size_t>(bloco.size()));
        if (lidos < 0) {
            if (errno == EINTR) {
                continue;
            }
            e = errno;
            break;
        }
        if (lidos == 0) {
            break;
        }
        ssize_t feito = 0;
        while (feito < lidos) {
            const ssize_t n =
                ::write(saida, bloco.constData() + feito, static_cast<size_t>(lidos - feito));
            if (n < 0) {
                if (errno == EINTR) {
                    continue;
                }
                e = errno;
                break;
            }
            feito += n;
        }
        if (e != 0) {
            break;
        }
    }
    ::close(entrada);
    if (e == 0 && ::fsync(saida) != 0) {
        e = errno;
    }
    if (::close(saida) != 0 && e == 0) {
        e = errno;
    }
    if (e == 0 && ::rename(modelo.constData(), QFile::encodeName(destino).constData()) != 0) {
        e = errno;
    }
    if (e != 0) {
        ::unlink(modelo.constData());
        falhar(e);
    }
}

}  // namespace tools::dbbackup

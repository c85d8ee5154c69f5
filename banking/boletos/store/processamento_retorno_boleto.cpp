/*
 * Takes a bank return file from the configured folder to settled receivables and an archived file.
 * ListarArquivos must run first, as it sets the folder; Ler then parses a chosen file, fills the
 * grid and collects the settlements, and Processar writes them and moves the file. The file's hash
 * ties these steps together: it is taken before parsing, compared after it and again before
 * settling, so what is settled is what was shown. A single blocking title stops the whole file,
 * and a failed read leaves nothing loaded.
 */
#include "banking/boletos/store/processamento_retorno_boleto.h"

#include <QFile>
#include <QSet>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_banco_class.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto_dm/store/config_boleto_firedac.h"
#include "banking/boletos/core/hash_arquivo_retorno.h"
#include "banking/boletos/store/operacoes_retorno_firedac.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "platform/base/locked_file.h"
#include "platform/db/query.h"
#include "platform/db/transaction_options.h"

namespace banking {

namespace fs = std::filesystem;
using platform::base::Currency;
using platform::db::FieldType;

namespace {

// Caminho and Texto are a pair: both go through Qt's file name encoding, so a name listed from the
// folder leads back to the same file.
fs::path Caminho(const QString& texto) {
    return fs::path(QFile::encodeName(texto).toStdString());
}

QString Texto(const fs::path& caminho) {
    return QFile::decodeName(QByteArray::fromStdString(caminho.string()));
}

// A regular file itself, not a link to one elsewhere.
bool ArquivoComum(const fs::path& caminho) {
    // The error_code form does not throw; a missing or unreadable path simply has another type and
    // gives false.
    std::error_code erro;
    return fs::symlink_status(caminho, erro).type() == fs::file_type::regular;
}

// Links are not followed, so a link whose target is gone still counts as occupying the name.
bool Existe(const fs::path& caminho) {
    std::error_code erro;
    return fs::symlink_status(caminho, erro).type() != fs::file_type::not_found && !erro;
}

// A name the list gave: one component, never a way out of the folder.
bool NomeSimples(const QString& nome) {
    // A zero character is refused too, because system calls would end the name there and open a
    // different file.
    return !nome.isEmpty() && nome != QLatin1String(".") && nome != QLatin1String("..") &&
           !nome.contains(QLatin1Char('/')) && !nome.contains(QChar(0));
}

// A date of 0 means none was given; it becomes a typed null, so the grid shows an empty cell
// instead of the day that number 0 stands for.
QVariant DataOuNulo(platform::base::TDateTime data) {
    return data > 0 ? QVariant(platform::base::TDateTimeToDate(data))
                    : QVariant(QMetaType(QMetaType::QDate));
}

}  // namespace

TProcessamentoRetornoBoleto::TProcessamentoRetornoBoleto(TLeitorRetorno Leitor, QString Definicao)
    : FLeitor(std::move(Leitor)), FDefinicao(std::move(Definicao)) {
    // The columns are defined once, here; later loads close and reopen the table without adding
    // them again.
    PrepararTitulos();
}

void TProcessamentoRetornoBoleto::PrepararTitulos() {
    FTitulos.Clear();
    const auto campo = [this](const char* nome, FieldType tipo, int tamanho, const char* rotulo,
                              const char* formato = "") {
        platform::db::MemoryField f;
        f.name = QString::fromUtf8(nome);
        f.type = tipo;
        f.size = tamanho;
        f.displayName = QString::fromUtf8(rotulo);
        f.displayFormat = QString::fromUtf8(formato);
        FTitulos.AddField(f);
    };
    // The order of these twelve columns is a contract with the Append call in CarregarTitulos,
    // which passes values by position. Adding or moving a column means changing both.
    campo("Status", FieldType::VarChar, kTamanhoStatus, "Status");
    campo("Nosso Número", FieldType::VarChar, 50, "Número Documento");
    campo("Data Ocorrência", FieldType::Date, 0, "");
    campo("Data Crédito", FieldType::Date, 0, "Data Crédito");
    campo("ValorRecebido", FieldType::Numeric, 0, "Valor Recebido", "#0.00");
    campo("ValorDespesaCobranca", FieldType::Numeric, 0, "Despesa Cobrança");
    campo("ValorDocumento", FieldType::Numeric, 0, "");
    campo("ValorMoraJuros", FieldType::Numeric, 0, "Juros/Mora");
    campo("LocalPagamento", FieldType::VarChar, 200, "");
    campo("clienteCodigo", FieldType::Integer, 0, "Cod.");
    campo("clienteNome", FieldType::VarChar, 100, "Cliente");
    campo("Banco", FieldType::Integer, 0, "");
}

// Drops what belongs to a loaded file but keeps FDiretorio, which Ler still needs right after
// calling this.
void TProcessamentoRetornoBoleto::Esquecer() {
    FArquivoCarregado.clear();
    FHashArquivo.clear();
    FBaixas.clear();
    FBloqueio.clear();
    FTitulos.Close();
}

QStringList TProcessamentoRetornoBoleto::ListarArquivos() {
    {
        // The inner block releases the configuration query and its connection before the folder is
        // scanned.
        framework::TConsultaComConexao config = AbrirConfiguracaoBoleto(FDefinicao);
        FDiretorio =
            config->Eof()
                ? QString()
                : config->FieldByName(QStringLiteral("DIR_ARQ_RETORNO")).AsString().trimmed();
    }
    if (FDiretorio.isEmpty()) {
        throw framework::EInvalidOpException(kMsgInformeDiretorioRetorno);
    }
    Esquecer();
    QStringList nomes;
    const fs::path pasta = Caminho(FDiretorio);
    std::error_code erro;
    // A folder that does not exist gives an empty list, while a folder that is not configured
    // raises an error above.
    if (!fs::is_directory(pasta, erro)) {
        return nomes;
    }
    for (fs::directory_iterator it(pasta, erro), fim; !erro && it != fim; it.increment(erro)) {
        if (ArquivoComum(it->path())) {
            nomes << Texto(it->path().filename());
        }
    }
    return nomes;
}

void TProcessamentoRetornoBoleto::Ler(const QString& Nome) {
    Esquecer();
    // FDiretorio is empty until ListarArquivos has read it, so calling Ler first ends here as
    // well.
    if (!NomeSimples(Nome) || FDiretorio.isEmpty()) {
        throw EArquivoRetornoAusente(kMsgArquivoRetornoIndisponivel);
    }
    const fs::path caminho = Caminho(FDiretorio) / Caminho(Nome);
    const QString completo = Texto(caminho);
    if (!ArquivoComum(caminho)) {
        throw EArquivoRetornoAusente(kMsgArquivoRetornoIndisponivel);
    }

    framework::TConsultaComConexao config = AbrirConfiguracaoBoleto(FDefinicao);
    const bool temConfig = !config->Eof();
    const QString tipoCobranca =
        temConfig ? config->FieldByName(QStringLiteral("ID_BANCO")).AsString().trimmed()
                  : QString();

    // Hashing comes before the file is opened for parsing, so a change made during the read shows
    // up as a difference in the callback.
    const QString hash = HashArquivoRetorno(completo);
    if (hash.isEmpty()) {
        throw EArquivoRetornoAusente(kMsgArquivoRetornoIndisponivel);
    }
    // The component reads the very file that was fingerprinted, whatever lies under the same
    // name elsewhere.
    QFile arquivo(completo);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        throw EArquivoRetornoAusente(kMsgArquivoRetornoIndisponivel);
    }
    QVector<TBaixaRetornoBoleto> baixas;
    QString bloqueio;
    try {
        // The reader hands the parsed slip to the callback, which hashes the file again before any
        // title is loaded. Settlements and block text gather in locals, and the catch also closes
        // a grid left half filled.
        FLeitor(temConfig, CamposDe(config.Consulta()), FDiretorio, Nome, arquivo,
                [&](TFxBoleto& boleto) {
                    arquivo.close();
                    if (HashArquivoRetorno(completo) != hash) {
                        throw framework::EInvalidOpException(kMsgRetornoAlteradoNaLeitura);
                    }
                    CarregarTitulos(boleto, tipoCobranca, baixas, bloqueio);
                });
    } catch (...) {
        Esquecer();
        throw;
    }
    // The members are set only once everything has succeeded, so Processar cannot meet a path
    // without its matching hash and settlements.
    FArquivoCarregado = completo;
    FHashArquivo = hash;
    FBaixas = std::move(baixas);
    FBloqueio = bloqueio;
    FTitulos.First();
}

void TProcessamentoRetornoBoleto::CarregarTitulos(TFxBoleto& Boleto, const QString& TipoCobranca,
                                                  QVector<TBaixaRetornoBoleto>& Baixas,
                                                  QString& Bloqueio) {
    framework::TConsultaComConexao consulta = PrepararConsultaTituloRetorno(FDefinicao);
    // Every lookup in one read-only transaction (read committed: each sees what is committed
    // when it runs, as alone), instead of a transaction started and committed per title.
    platform::db::TransactionOptions leitura;
    leitura.readOnly = true;
    consulta.Conexao().StartTransaction(leitura);
    const int banco = Boleto.Banco().Numero();
    FTitulos.Close();
    FTitulos.Open();
    // The receivables already settled by this file, so that a repeat is found at once however
    // long the file.
    QSet<qint64> codigos;
    codigos.reserve(Boleto.ListadeBoletos.Count());
    for (const auto& item : Boleto.ListadeBoletos) {
        const TFxTitulo& t = *item;
        // Titles with a received value of zero or less are left out entirely: they get no grid row
        // and cannot block the file.
        if (!(t.ValorRecebido > Currency())) {
            continue;
        }
        TBaixaRetornoBoleto baixa;
        // A document number that is not numeric gives code 0, which BaixarTitulosRetorno would
        // refuse as below 1.
        baixa.Codigo = CodigoTituloRetorno(TipoCobranca, t.NumeroDocumento);
        baixa.DataCredito = t.DataCredito;
        baixa.Despesa = t.ValorDespesaCobranca;
        baixa.Banco = banco;
        baixa.ValorPago = ValorPagoRetorno(t);

        // An amount on an event that is not the payment (a reversal, a write-off, a fee) is
        // shown under that event and settles nothing.
        const bool liquidacao = LiquidacaoRetorno(t);
        // This status stays for a payment whose receivable is not found, and also for one whose
        // situation is none of A, L or C; both block the file.
        QString status = kStatusNaoLocalizado;
        if (!liquidacao) {
            status =
                Boleto.Banco().BancoClass().TipoOcorrenciaToDescricao(t.OcorrenciaOriginal.Tipo);
            status = (status.trimmed().isEmpty() ? kStatusSemLiquidacao : status.trimmed())
                         .left(kTamanhoStatus);
        }
        QVariant clienteCodigo;
        QVariant clienteNome;
        consulta->ParamByName(QStringLiteral("Codigo")).SetAsInteger(baixa.Codigo);
        consulta->Open();
        // For an event that is no payment the customer is still shown, but the status keeps the
        // event's wording and the receivable's situation is not looked at.
        if (!consulta->Eof() && !liquidacao) {
            clienteCodigo = consulta->FieldByName(QStringLiteral("REC_IDCLIENTE")).Value();
            clienteNome = consulta->FieldByName(QStringLiteral("CLI_RAZAOSOCIAL")).Value();
        } else if (!consulta->Eof()) {
            clienteCodigo = consulta->FieldByName(QStringLiteral("REC_IDCLIENTE")).Value();
            clienteNome = consulta->FieldByName(QStringLiteral("CLI_RAZAOSOCIAL")).Value();
            const QString situacao =
                consulta->FieldByName(QStringLiteral("REC_SITUACAO")).AsString().trimmed();
            if (situacao == QLatin1String("A")) {
                const bool repetido = codigos.contains(baixa.Codigo);
                // Underpayment is tested before repetition: with a 200 slip and 20 discount, 180
                // is due, so 179 is "Pago a menor." even on a repeat. Only an accepted title
                // enters codigos, so an underpaid one does not make a later full payment a
                // duplicate.
                if (PagoAMenorRetorno(t)) {
                    status = kStatusPagoAMenor;
                } else if (repetido) {
                    status = kStatusDuplicado;
                } else {
                    status = kStatusLocalizado;
                    codigos.insert(baixa.Codigo);
                    Baixas.append(baixa);
                }
            } else if (situacao == QLatin1String("L")) {
                // An already settled receivable does not block, so a file whose titles were partly
                // settled before can still be processed for the rest.
                status = kStatusLiquidado;
            } else if (situacao == QLatin1String("C")) {
                status = kStatusCancelado;
            }
        }
        consulta->Close();
        FTitulos.Append({status, t.NumeroDocumento, DataOuNulo(t.DataOcorrencia),
                         DataOuNulo(t.DataCredito), QVariant::fromValue(t.ValorRecebido),
                         QVariant::fromValue(t.ValorDespesaCobranca),
                         QVariant::fromValue(t.ValorDocumento()),
                         QVariant::fromValue(Currency::FromDoubleBankers(t.ValorMoraJuros)),
                         t.LocalPagamento, clienteCodigo, clienteNome, banco});
        // Only the first blocking title is kept for the message; later ones show in their own grid
        // rows. Events that are no payment do not block.
        if (liquidacao && status != kStatusLocalizado && status != kStatusLiquidado &&
            Bloqueio.isEmpty()) {
            Bloqueio = kMsgRetornoBloqueado.arg(t.NumeroDocumento.trimmed(), status);
        }
    }
    consulta.Conexao().Commit();
}

void TProcessamentoRetornoBoleto::Processar(const QString& Usuario) {
    if (!Carregado()) {
        return;
    }
    if (!FBloqueio.isEmpty()) {
        throw framework::EInvalidOpException(FBloqueio);
    }
    const fs::path arquivo = Caminho(FArquivoCarregado);
    // The user may have looked at the grid for a while; a file replaced or edited since then no
    // longer matches what was shown and is refused.
    if (!ArquivoComum(arquivo) || HashArquivoRetorno(FArquivoCarregado) != FHashArquivo) {
        throw framework::EInvalidOpException(kMsgRetornoAlterado);
    }
    const fs::path pasta = Caminho(FDiretorio) / Caminho(kPastaArquivoRetorno);
    const fs::path destino = pasta / arquivo.filename();
    std::error_code erro;
    fs::create_directories(pasta, erro);
    if (erro) {
        throw framework::EInvalidOpException(QString::fromStdString(erro.message()));
    }
    // A name already taken in the archive is detected before the database is touched, so this
    // refusal leaves the receivables open.
    if (Existe(destino)) {
        throw framework::EInvalidOpException(kMsgRetornoJaArquivado);
    }
    // Settling comes before moving, so a file is not archived with its payments unwritten. With no
    // settlements, as when every title was already liquidated, the file is just archived. Clearing
    // the list after the commit lets a retry after a failed move skip straight to the move.
    if (!FBaixas.isEmpty()) {
        BaixarTitulosRetorno(FBaixas, Usuario, FDefinicao);
        FBaixas.clear();
    }
    // The move itself refuses to replace, which covers a file that took the name after the check
    // above. A failure here comes after the settlements are committed and does not undo them.
    const int falha = platform::base::MoveFileNoReplace(FArquivoCarregado, Texto(destino));
    if (falha != 0) {
        throw framework::EInvalidOpException(kMsgRetornoNaoArquivado +
                                             QString::fromLocal8Bit(std::strerror(falha)));
    }
}

}  // namespace banking

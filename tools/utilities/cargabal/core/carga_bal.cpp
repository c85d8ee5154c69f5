/*
 * Turns the product list into the load files of the chosen scale model. A run first checks the
 * folder and the list, then lets one writer fill line lists in memory, and only then saves them,
 * so an error raised by a writer leaves the folder as it was. The position of a list in
 * TListasCarga is also its file kind, which is how lines and file names meet. Progress goes to an
 * optional callback, at the start, from the writers for their items, and at the end.
 */
#include "tools/utilities/cargabal/core/carga_bal.h"

#include "platform/base/locked_file.h"
#include "platform/base/text_encoding.h"

#include <QDir>
#include <QFileInfo>
#include <cstring>

namespace tools::cargabal {

// Resets the amounts, the code and the enums but not Descricao, so a reused object keeps its old
// text until the caller replaces it.
void TFxCargaBalNutricional::Limpar() {
    Codigo = 0;
    Qtd = 0;
    PartInteira = 0;
    ValorEnergetico = 0;
    Carboidrato = Proteina = GorduraTotal = GorduraSaturada = GorduraTrans = Fibra = Sodio =
        Currency();
    UndPorcao = TFxCargaBalNutriUndPorcao::tpGramas;
    PartDecimal = TFxCargaBalNutriPartdecimal::tpPara0;
    MedCaseira = TFxCargaBalNutriMedCaseira::tpColherSopa;
}

// Settles the code of the extra text and stores it in the item, so the call changes the product.
// For the models listed, a text under 3 characters gives 0 even if a code was set (text ab, code
// 99: 0). A longer text keeps its own code, or takes the product's when it has none (text abc,
// code 0, product 125: 125).
qint32 TFxCargaBalItem::CodigoInformacaoExtra(TFxCargaBalModelo modelo) {
    switch (modelo) {
        case TFxCargaBalModelo::modFilizola:
        case TFxCargaBalModelo::modToledo:
        case TFxCargaBalModelo::modToledoMGV5:
        case TFxCargaBalModelo::modToledoMGV6:
        case TFxCargaBalModelo::modToledoMGV7:
        case TFxCargaBalModelo::modTriunfoRdc429:
            // The length is that of the text as given, with spaces and line breaks counted.
            if (InformacaoExtra.Receita.size() < 3) {
                InformacaoExtra.Codigo = 0;
            } else if (InformacaoExtra.Codigo == 0) {
                InformacaoExtra.Codigo = Codigo;
            }
            break;
        // Other models get the stored code back unchanged, whatever the text.
        default:
            break;
    }
    return InformacaoExtra.Codigo;
}

QString TFxCargaBal::NomeModelo(TFxCargaBalModelo modelo) {
    switch (modelo) {
        case TFxCargaBalModelo::modFilizola:
            return QStringLiteral("Filizola");
        case TFxCargaBalModelo::modToledo:
            return QStringLiteral("Toledo");
        case TFxCargaBalModelo::modUrano:
            return QStringLiteral("Urano");
        case TFxCargaBalModelo::modUranoS:
            return QStringLiteral("Urano (S)");
        case TFxCargaBalModelo::modToledoMGV5:
            return QStringLiteral("Toledo MGV5");
        case TFxCargaBalModelo::modToledoMGV6:
            return QStringLiteral("Toledo MGV6");
        case TFxCargaBalModelo::modToledoMGV7:
            return QStringLiteral("Toledo MGV7");
        case TFxCargaBalModelo::modUranoURF32:
            return QStringLiteral("Urano URF32");
        case TFxCargaBalModelo::modRamuza:
            return QStringLiteral("Ramuza");
        // This model has no display name, so callers must cope with an empty result.
        case TFxCargaBalModelo::modToledoMGV5Ver1:
            return {};
        case TFxCargaBalModelo::modTriunfoRdc429:
            return QStringLiteral("Triunfo MGV5 Ver2 RDC429");
    }
    return {};
}

// An empty result is also the signal GerarArquivos uses to skip a kind, so a new file needs both a
// name here and a writer that fills its list.
QString TFxCargaBal::NomeArquivo(TFxCargaBalModelo modelo, TTipoArquivoCarga tipo) {
    using T = TTipoArquivoCarga;
    switch (modelo) {
        case TFxCargaBalModelo::modFilizola:
            switch (tipo) {
                case T::Itens:
                    return QStringLiteral("CADTXT.TXT");
                case T::Setores:
                    return QStringLiteral("SETORTXT.TXT");
                case T::InformacaoExtra:
                    return QStringLiteral("REC_ASS.TXT");
                case T::Nutricional:
                    return QStringLiteral("NUTRI.TXT");
                default:
                    return {};
            }
        case TFxCargaBalModelo::modToledo:
            switch (tipo) {
                case T::Itens:
                    return QStringLiteral("TXITENS.TXT");
                // A name alone creates no file; the list of this kind must also hold lines.
                case T::Taras:
                    return QStringLiteral("TARA.TXT");
                default:
                    return {};
            }
        case TFxCargaBalModelo::modUrano:
            return tipo == T::Itens ? QStringLiteral("PRODUTOS.TXT") : QString();
        case TFxCargaBalModelo::modToledoMGV5:
            switch (tipo) {
                case T::Itens:
                    return QStringLiteral("ITENSMGV.TXT");
                case T::Setores:
                    return QStringLiteral("DEPTO.TXT");
                case T::InformacaoExtra:
                    return QStringLiteral("TXINFO.TXT");
                case T::Nutricional:
                    return QStringLiteral("INFNUTRI.TXT");
                case T::Taras:
                    return QStringLiteral("TARA.TXT");
                case T::Fornecedores:
                    return QStringLiteral("TXFORN.TXT");
                case T::Fracionadores:
                    return QStringLiteral("FRACIONA.TXT");
                case T::Conservacao:
                    return QStringLiteral("CONSERVA.TXT");
                case T::Teclas:
                    return QStringLiteral("TXTECLAS.TXT");
                default:
                    return {};
            }
        default:
            return {};
    }
}

// Calling an empty std::function throws std::bad_function_call, so an unset callback is skipped.
void TFxCargaBal::Progresso(const QString& mensagem, int atual, int total) const {
    if (OnProgresso) {
        OnProgresso(mensagem, atual, total);
    }
}

// Codes are padded to six digits with the sign kept outside the padding: 45 shows as 000045 and
// -45 as -000045. The value is widened to qint64 before negation because the lowest qint32 has no
// positive counterpart.
void TFxCargaBal::ProgressoItem(int posicao) {
    const TFxCargaBalItem& item = produtos_.GetItem(posicao);
    Progresso(
        QStringLiteral("Gerando produto %1 %2")
            .arg(item.Codigo < 0
                     ? QStringLiteral("-%1").arg(-qint64(item.Codigo), 6, 10, QLatin1Char('0'))
                     : QStringLiteral("%1").arg(item.Codigo, 6, 10, QLatin1Char('0')),
                 item.Descricao),
        posicao, produtos_.Count());
}

void TFxCargaBal::GerarArquivos(const QString& ADiretorio) {
    if (ADiretorio.trimmed().isEmpty()) {
        throw EFxCargaBal(
            QStringLiteral("Informe o diretório onde serão gerados os arquivos de carga!"));
    }
    // This also refuses a path that exists but is a plain file.
    if (!QFileInfo(ADiretorio).isDir()) {
        throw EFxCargaBal(QStringLiteral("Diretorio informado não existe!"));
    }
    if (produtos_.Count() == 0) {
        throw EFxCargaBal(QStringLiteral("Não foram informados os produtos para a geração!"));
    }
    // Cleared only after the checks, so a refused call keeps the previous list. A writer that
    // throws further down leaves it empty.
    arquivosGerados_.clear();
    TListasCarga listas;
    const int total = produtos_.Count();
    Progresso(QStringLiteral("Iniciando a geração dos arquivos"), 0, total);
    switch (Modelo) {
        case TFxCargaBalModelo::modFilizola:
            GerarFilizola(*this, listas);
            break;
        case TFxCargaBalModelo::modUrano:
            GerarUrano(*this, listas);
            break;
        case TFxCargaBalModelo::modToledo:
            GerarToledo(*this, 0, listas);
            break;
        case TFxCargaBalModelo::modToledoMGV5:
            GerarToledo(*this, 2, listas);
            break;
        // The lists stay empty here, so the save loop skips each kind and the run ends normally
        // without files.
        default:
            break;  // no writer of this system serves the model
    }
    QString pasta = ADiretorio;
    // A trailing separator is kept as it is; the second test covers the native one where that
    // differs from a slash.
    if (!pasta.endsWith(u'/') && !pasta.endsWith(QDir::separator())) {
        pasta += u'/';
    }
    // The enum's numeric order decides the order in which files are saved and listed, so
    // reordering TTipoArquivoCarga changes both.
    for (int tipo = 0; tipo < kTiposArquivoCarga; ++tipo) {
        const TLinhasArquivo& linhas = listas.Listas[tipo];
        const QString nome = NomeArquivo(Modelo, static_cast<TTipoArquivoCarga>(tipo));
        if (linhas.Vazia() || nome.isEmpty()) {
            continue;
        }
        QString conteudo;
        for (const QString& linha : linhas.Linhas()) {
            conteudo += linha;
            // The break follows the last line too, so the file ends with CR LF.
            conteudo += QStringLiteral("\r\n");
        }
        const QString caminho = pasta + nome;
        const int erro = platform::base::ReplaceFileAtomically(
            caminho, platform::base::EncodeWindows1252(conteudo));
        if (erro != 0) {
            // Files saved earlier in this loop are not rolled back, and the final progress event
            // is not sent.
            throw EFxCargaBal(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                                  .arg(caminho, QString::fromLocal8Bit(std::strerror(erro))));
        }
        // Added only after a successful save, so the failing file is not in the list.
        arquivosGerados_.append(caminho);
    }
    Progresso(QStringLiteral("Terminado"), total, total);
}

}  // namespace tools::cargabal
